/*
 * Turns a SaveDatabase into JSON text and back. Each typed value is written as an object with one
 * member whose name tells its type, such as {"int":5}, so that reading can rebuild the same
 * alternative. Writer appends everything to one string; SaveWriter uses it too, but keeps the text
 * of larger entries between calls and reuses it while their values stay the same. Reading takes
 * two steps: Parse builds a JSON tree through TreeBuilder, then Reader fills the tables from it. A
 * value Reader cannot understand is kept as its JSON and written back unchanged in meaning.
 */
#include "game/save/save_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/numbers.h"
#include "game/save/save_database.h"

namespace game {

// The names listed here are the field names in the JSON. After a rename, the old name in an
// existing save is ignored and the field reads as its default. A field left off the list is
// neither written, read nor compared by Same, which would let SaveWriter reuse outdated text.
BOOST_DESCRIBE_STRUCT(GameTimeSpan, (), (Day, DayTime))
BOOST_DESCRIBE_STRUCT(FurnitureSaveTable, (),
                      (FurnitureIndex, FurnitureTypeId, FurniturePosition, FurnitureRotation))
BOOST_DESCRIBE_STRUCT(ShelfSaveTable::ShelfProduct, (), (productDataId, productCount, shelfIndex))
BOOST_DESCRIBE_STRUCT(ShelfSaveTable, (FurnitureSaveTable), (Products))
BOOST_DESCRIBE_STRUCT(GymMachineSaveTable, (FurnitureSaveTable), (UsesCountToBroke, UsesCountToDirty))
BOOST_DESCRIBE_STRUCT(CardboxSaveTable, (), (ProductType, ProductTypeId, ProductsNumber, Position, Rotation))
BOOST_DESCRIBE_STRUCT(WarehouseProductSaveTable, (), (ProductId, ProductCount))
BOOST_DESCRIBE_STRUCT(DeliverySaveTable, (), (IncomingDeliveryOrderId, RemainTime, TankerOnRoad))
BOOST_DESCRIBE_STRUCT(FuelDeliverySaveTable, (DeliverySaveTable), ())
BOOST_DESCRIBE_STRUCT(CleaningFluidDeliverySaveTable, (DeliverySaveTable), ())
BOOST_DESCRIBE_STRUCT(SettingsSaveTable, (),
                      (MusicOff, SfxOff, DoubleJoystick, LowerResolution, RotationSensitivity))
BOOST_DESCRIBE_STRUCT(ActiveStoreServiceSaveTable, (), (ServiceID, Start, End))
BOOST_DESCRIBE_STRUCT(CartEntry, (), (productType, productId, remainingOrderTime, amount))

namespace {

using Json = nlohmann::ordered_json;

/// In the order of `SaveValue`'s alternatives.
constexpr auto TypeNames = std::to_array<std::string_view>(
    {"", "int", "float", "bool", "text", "ints", "map", "ShelfSaveTable", "GymMachineSaveTable",
     "CardboxSaveTable", "WarehouseProductSaveTable", "FuelDeliverySaveTable",
     "CleaningFluidDeliverySaveTable", "SettingsSaveTable", "ActiveStoreServiceSaveTable", "CartEntry"});
// Catches a missing or extra name but not two in the wrong order, which would make values read as
// the wrong type.
static_assert(TypeNames.size() == std::variant_size_v<SaveValue>);

/// Twice as deep as any save of ours.
constexpr int MaxDepth = 16;

// Picks out the structs described above, so that one template each can write, read and compare
// them field by field.
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

// Visits inherited fields too, which is how the delivery records get any. Writer passes const
// records, and the description belongs to the plain type, hence the removed const.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    using namespace boost::describe;
    using Fields = describe_members<std::remove_const_t<T>, mod_public | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

/// Whether two values would be written as the same text. A float that is not a number is never the same.
template <class T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
bool Same(T a, T b) {
    // 0 and -0 are equal here, and Writer writes both as "0", so reusing the kept text stays
    // right.
    return a == b;
}
bool Same(const std::string& a, const std::string& b) {
    return a == b;
}
bool Same(const glm::vec3& a, const glm::vec3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(const UnknownValue& a, const UnknownValue& b) {
    return a.json == b.json;
}
// Declared ahead of the templates for lists and maps, which must already see these two: a shelf
// holds a list of records, and a record may itself sit in a SaveValue.
template <Record T>
bool Same(const T& a, const T& b);
bool Same(const SaveValue& a, const SaveValue& b);

template <class T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
    return std::ranges::equal(a, b, [](const T& x, const T& y) { return Same(x, y); });
}

template <class T>
bool Same(const base::OrderedMap<std::string, T>& a, const base::OrderedMap<std::string, T>& b) {
    return std::ranges::equal(
        a, b, [](const auto& x, const auto& y) { return x.first == y.first && Same(x.second, y.second); });
}

template <Record T>
bool Same(const T& a, const T& b) {
    using namespace boost::describe;
    using Fields = describe_members<T, mod_public | mod_inherited>;
    bool same = true;
    // Every field is visited, but after the first difference the `&&` skips the remaining
    // comparisons.
    boost::mp11::mp_for_each<Fields>(
        [&](auto field) { same = same && Same(a.*field.pointer, b.*field.pointer); });
    return same;
}

bool Same(const SaveValue& a, const SaveValue& b) {
    // The types are compared first, because std::get throws when `b` holds another alternative
    // than `a`.
    return a.index() == b.index() &&
           std::visit([&](const auto& held) { return Same(held, std::get<std::decay_t<decltype(held)>>(b)); },
                      a);
}

/// Writes straight into one string: every change of money saves, so no JSON tree is built on the way.
class Writer {
public:
    std::string text;

    void Write(int value) { text += std::to_string(value); }
    void Write(bool value) { text += value ? "true" : "false"; }
    void Write(ProductType value) { Write(static_cast<int>(value)); }
    // JSON has no text for infinities or not-a-number, and one of them must not cost the whole save.
    void Write(float value) { text += std::isfinite(value) && value != 0 ? base::ExactText(value) : "0"; }
    // Written as a list of three numbers, the only length Reader takes for a position.
    void Write(const glm::vec3& value) { WriteList(std::array{value.x, value.y, value.z}); }

    void Write(const std::string& value) {
        // Most text needs no escaping and is copied directly; a quote, a backslash or a control
        // character sends it to the library instead.
        const auto isPlain = [](char c) { return c >= ' ' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(value, isPlain)) {
            text.append(1, '"').append(value).append(1, '"');
        } else {
            // With `replace`, bytes that are not valid UTF-8 become replacement characters; the
            // library's default would throw and end the whole write.
            text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }

    template <class T>
    void Write(const std::vector<T>& items) {
        WriteList(items);
    }

    template <class T>
    void Write(const base::OrderedMap<std::string, T>& members) {
        text += '{';
        for (const auto& [name, value] : members) {
            Separate();
            Write(name);
            text += ':';
            Write(value);
        }
        text += '}';
    }

    template <Record T>
    void Write(const T& record) {
        text += '{';
        ForEachField(record, [&](std::string_view name, const auto& value) { WriteField(name, value); });
        text += '}';
    }

    void Write(const SaveValue& value) {
        // The index of the held alternative picks its name, so a stored true becomes
        // {"bool":true}.
        std::visit([&](const auto& held) { WriteTyped(TypeNames[value.index()], held); }, value);
    }

    /// The whole save. `write` writes each entry after its name; it is handed the table's name as well.
    template <class WriteEntry>
    void WriteTables(const SaveDatabase& database, WriteEntry&& write) {
        text += '{';
        for (const auto& [tableName, table] : database.tables) {
            Separate();
            Write(tableName);
            text += ":{";
            for (const auto& [entryName, entry] : table) {
                Separate();
                Write(entryName);
                text += ':';
                write(tableName, entryName, entry);
            }
            text += '}';
        }
        text += '}';
    }

private:
    // The kept JSON is the whole value, type name included, so wrapping it again would change it
    // at every save.
    void WriteTyped(std::string_view, const UnknownValue& value) { text += value.json; }

    void WriteTyped(std::string_view type, const auto& value) {
        text += '{';
        WriteField(type, value);
        text += '}';
    }

    void WriteField(std::string_view name, const auto& value) {
        Separate();
        // Goes in without escaping, which works because the names are those in TypeNames and the
        // described C++ fields.
        text.append(1, '"').append(name).append("\":");
        Write(value);
    }

    void WriteList(const auto& items) {
        text += '[';
        for (const auto& item : items) {
            Separate();
            Write(item);
        }
        text += ']';
    }

    void Separate() {
        // The last character tells whether a container was just opened: after "[" comes no comma,
        // after "[1" one does. Braces inside a string cannot mislead it, as the closing quote
        // follows them. An opening bracket must already be written, since `text` may not be empty
        // here.
        if (text.back() != '{' && text.back() != '[') text += ',';
    }
};

/// Each `Read` answers whether the JSON held a value of the asked type.
struct Reader {
    template <class Number>
    static bool ReadNumber(const Json& json, Number& value) {
        // A double holds every int exactly, so one path serves both kinds of number.
        double number = json.get<double>();
        using Limits = std::numeric_limits<Number>;
        if (!std::isfinite(number)) return false;
        // Refused before the cast, which would be undefined for a value such as 3,000,000,000 in a
        // 32-bit int.
        if (Limits::is_integer && (number < Limits::lowest() || number > Limits::max())) return false;
        // A number beyond a float reads as the farthest one, so that the rules for far places and wild
        // amounts take it as they take that one, rather than the whole record being lost with it.
        if (!Limits::is_integer) number = std::clamp(number, double{Limits::lowest()}, double{Limits::max()});
        value = static_cast<Number>(number);
        return true;
    }

    static bool Read(const Json& json, int& value) {
        // A number written with a fraction, even 5.0, is no int, while the float overload below
        // takes 5 as well.
        return json.is_number_integer() && ReadNumber(json, value);
    }
    static bool Read(const Json& json, float& value) { return json.is_number() && ReadNumber(json, value); }

    static bool Read(const Json& json, bool& value) {
        if (json.is_boolean()) value = json.get<bool>();
        return json.is_boolean();
    }

    static bool Read(const Json& json, std::string& value) {
        if (json.is_string()) value = json.get_ref<const std::string&>();
        return json.is_string();
    }

    static bool Read(const Json& json, ProductType& value) {
        int number = 0;
        if (!Read(json, number)) return false;
        value = static_cast<ProductType>(number);
        return true;
    }

    static bool Read(const Json& json, glm::vec3& value) {
        std::vector<float> axes;
        if (!Read(json, axes) || axes.size() != 3) return false;
        value = {axes[0], axes[1], axes[2]};
        return true;
    }

    template <class T>
    static bool Read(const Json& json, std::vector<T>& items) {
        // Appends to `items`, so it must come in empty. On a failure the items read so far remain,
        // and the caller has to discard them.
        return json.is_array() &&
               std::ranges::all_of(json, [&](const Json& item) { return Read(item, items.emplace_back()); });
    }

    template <class T>
    static bool Read(const Json& json, base::OrderedMap<std::string, T>& members) {
        if (!json.is_object()) return false;
        for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
            // Reading a SaveValue never fails, so for a whole save this stops only where a table
            // or an entry is not an object, as in {"Player":5}.
            if (!Read(value, members[name])) return false;
        }
        return true;
    }

    /// A field that is left out keeps its default.
    template <Record T>
    static bool Read(const Json& json, T& record) {
        bool readable = json.is_object();
        ForEachField(record, [&](const char* name, auto& value) {
            // Names the record does not know are ignored and so vanish at the next write. When
            // `json` is not an object, find gives end, no field is touched and the answer stays
            // false.
            if (const auto field = json.find(name); field != json.end()) readable &= Read(*field, value);
        });
        return readable;
    }

    static bool Read(const Json&, UnknownValue&) { return false; }

    static bool Read(const Json& json, SaveValue& value) {
        // One unreadable field makes the whole value unknown, and this replaces whatever was half
        // filled. For example {"int":"x"} is kept as exactly that text instead of becoming 0.
        if (!ReadTyped(json, value)) value = UnknownValue{json.dump()};
        return true;
    }

    static bool ReadTyped(const Json& json, SaveValue& value) {
        if (!json.is_object() || json.size() != 1) return false;
        const auto type = std::ranges::find(TypeNames, json.begin().key());
        if (type == TypeNames.end()) return false;
        // Turns the position found at run time into the compile-time index that emplace needs. The
        // value is created anew as its default, so fields missing from the JSON keep theirs.
        return boost::mp11::mp_with_index<TypeNames.size()>(
            type - TypeNames.begin(), [&](auto index) { return Read(json.front(), value.emplace<index>()); });
    }
};

/// Builds the tree as the library's own parser does, but adds each member of an object at its end without
/// looking for its name among those before it, which would take time that grows with the square of the
/// members: the boxes of a save are one object. A name given twice keeps its first place and its last value,
/// as with the library's parser. Asks `stopped` now and then, and gives up with `ReadStopped` once it says
/// so.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(const std::function<bool()>& stopped) : stopped(stopped) {}

    Json TakeRoot() { return std::move(root); }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { throw base::FormatException("A save holds no binary values."); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        // The value that follows may be an object with names of its own. Open places that object,
        // using up this name, before the first inner name arrives.
        nextName = std::move(name);
        return true;
    }
    bool end_object() override {
        // Done only once the object is closed: earlier, moving its members would break the pointer
        // in `open` to a nested container still being filled.
        RemoveRepeatedNames(open.back()->get_ref<Json::object_t&>());
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override {
        open.pop_back();
        return true;
    }

    // Throws rather than returning false, so a failed parse can never look like a finished one.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        throw base::FormatException(error.what());
    }

private:
    /// Between two questions to `stopped`: some hundred thousand values a second go by.
    static constexpr int ValuesBetweenChecks = 1 << 14;
    /// Up to this many, the members of an object are compared with each other rather than looked up.
    static constexpr std::size_t FewMembers = 8;

    bool Open(Json container) {
        // Bounds the recursion of Reader and dump over nested values. The check comes before the
        // push, so 17 containers can be open at once and an 18th is refused.
        if (static_cast<int>(open.size()) > MaxDepth)
            throw base::FormatException("The save is nested too deeply.");
        open.push_back(Place(std::move(container)));
        return true;
    }

    bool Add(Json value) {
        Place(std::move(value));
        return true;
    }

    // Returns where the value now lies. The pointer stays good while a container is open, because
    // only the innermost one grows; its parent gets no further member, and so does not reallocate,
    // until it is closed.
    Json* Place(Json value) {
        // Containers count as values too, so the first question comes at the 16,384th value. A
        // small save is read without asking, and an empty function means that reading cannot be
        // stopped.
        if (++values % ValuesBetweenChecks == 0 && stopped && stopped()) throw ReadStopped();
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& container = *open.back();
        if (container.is_array()) {
            container.get_ref<Json::array_t&>().push_back(std::move(value));
            return &container.get_ref<Json::array_t&>().back();
        }
        // The ordered map is a vector of its members; its own way in would look for the name first.
        auto& members = container.get_ref<Json::object_t&>();
        members.emplace_back(std::move(nextName), std::move(value));
        return &members.back().second;
    }

    // Moves each later value into the first place of its name, then drops the later members: a=1,
    // b=2, a=3 becomes a=3, b=2.
    static void RemoveRepeatedNames(Json::object_t& object) {
        auto& members = static_cast<Json::object_t::Container&>(object);
        std::vector<bool> repeated(members.size());
        bool anyRepeated = false;
        const auto repeat = [&](std::size_t first, std::size_t index) {
            members[first].second = std::move(members[index].second);
            repeated[index] = anyRepeated = true;
        };
        // Comparing up to 8 names in pairs takes at most 28 comparisons and spares the small
        // objects, such as typed values, a hash table.
        if (members.size() <= FewMembers) {
            for (std::size_t index = 1; index < members.size(); ++index) {
                for (std::size_t before = 0; before < index; ++before) {
                    if (repeated[before] || members[before].first != members[index].first) continue;
                    repeat(before, index);
                    break;
                }
            }
        } else {
            // The keys are views of the names inside `members`, which must not grow or shrink
            // meanwhile; `repeat` moves only values, so the views stay valid.
            std::unordered_map<std::string_view, std::size_t> first;
            first.reserve(members.size());
            for (std::size_t index = 0; index < members.size(); ++index) {
                const auto [found, added] = first.try_emplace(members[index].first, index);
                if (!added) repeat(found->second, index);
            }
        }
        if (!anyRepeated) return;
        // The names in the library's ordered map are const, so members cannot be shifted over one
        // another; a new list is built with copied names and moved values.
        Json::object_t::Container kept;
        for (std::size_t index = 0; index < members.size(); ++index) {
            if (!repeated[index]) kept.emplace_back(members[index].first, std::move(members[index].second));
        }
        members = std::move(kept);
    }

    // Held by reference, so the function must outlive the builder, as it does in Parse.
    const std::function<bool()>& stopped;
    Json root;
    std::vector<Json*> open;  ///< The objects and arrays not yet closed, the innermost last.
    std::string nextName;     ///< Of the member whose value comes next.
    std::size_t values = 0;
};

Json Parse(std::string_view text, const std::function<bool()>& stopped) {
    TreeBuilder builder(stopped);
    try {
        // The result needs no check, since the builder's handlers either return true or throw.
        // Errors of the library leave here as FormatException, while ReadStopped passes through.
        Json::sax_parse(text, &builder);
    } catch (const Json::exception& error) {
        throw base::FormatException(error.what());
    }
    return builder.TakeRoot();
}

}  // namespace

std::string WriteSave(const SaveDatabase& database) {
    Writer writer;
    writer.WriteTables(database, [&](const std::string&, const std::string&,
                                     const SaveDatabase::Entry& entry) { writer.Write(entry); });
    return std::move(writer.text);
}

// What SaveWriter remembers between writes: for each large entry, its values as last written and
// the text they gave.
struct SaveWriter::Written {
    /// Fewer values are written anew each time, as comparing and copying them would save little.
    static constexpr std::size_t LeastToKeep = 32;

    struct Entry {
        // Copies, because the database goes on changing between writes and would otherwise be
        // compared with itself.
        std::vector<std::pair<std::string, SaveValue>> values;
        std::string text;
        unsigned write = 0;  ///< The last that held it.
    };

    std::map<std::pair<std::string, std::string>, Entry, std::less<>> entries;
    unsigned writes = 0;
};

SaveWriter::SaveWriter() : written(std::make_unique<Written>()) {}

// Defined here, where Written is a complete type, as destroying or moving the unique_ptr to it
// requires.
SaveWriter::~SaveWriter() = default;
SaveWriter::SaveWriter(SaveWriter&&) noexcept = default;
SaveWriter& SaveWriter::operator=(SaveWriter&&) noexcept = default;

std::string SaveWriter::Write(const SaveDatabase& database) {
    const unsigned write = ++written->writes;
    Writer writer;
    writer.WriteTables(
        database, [&](const std::string& table, const std::string& name, const SaveDatabase::Entry& entry) {
            // An entry that has shrunk below the limit is not marked with this write, so its old
            // copy is dropped at the end.
            if (entry.size() < Written::LeastToKeep) return writer.Write(entry);
            Written::Entry& kept = written->entries[{table, name}];
            kept.write = write;
            // The order counts as well as the values, because the kept text lists them in the
            // order of the entry.
            const bool same = std::ranges::equal(entry, kept.values, [](const auto& now, const auto& then) {
                return now.first == then.first && Same(now.second, then.second);
            });
            if (!same) {
                // Everything from here to the end of the string after the write is this entry's
                // text, and exactly that part is kept.
                const std::size_t start = writer.text.size();
                writer.Write(entry);
                kept.text.assign(writer.text, start);
                kept.values.assign(entry.begin(), entry.end());
            } else {
                writer.text += kept.text;
            }
        });
    // Forgets entries not met in this write, either removed from the database or grown small, so
    // the memory does not pile up.
    std::erase_if(written->entries, [&](const auto& kept) { return kept.second.write != write; });
    return std::move(writer.text);
}

SaveDatabase ReadSave(std::string_view text, const std::function<bool()>& stopped) {
    SaveDatabase database;
    // Fails only when the outer levels are not objects; a single unreadable value does not cost
    // the save. Text that is not JSON has already thrown in Parse.
    if (!Reader::Read(Parse(text, stopped), database.tables)) {
        throw base::FormatException("The save is not made of tables and entries.");
    }
    return database;
}

}  // namespace game
