#include "game/save/save_format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/numbers.h"
#include "game/save/save_database.h"

namespace game {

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
static_assert(TypeNames.size() == std::variant_size_v<SaveValue>);

/// Twice as deep as any save of ours.
constexpr int MaxDepth = 16;

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    using namespace boost::describe;
    using Fields = describe_members<std::remove_const_t<T>, mod_public | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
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
    void Write(const glm::vec3& value) { WriteList(std::array{value.x, value.y, value.z}); }

    void Write(const std::string& value) {
        const auto isPlain = [](char c) { return c >= ' ' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(value, isPlain)) {
            text.append(1, '"').append(value).append(1, '"');
        } else {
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
        std::visit([&](const auto& held) { WriteTyped(TypeNames[value.index()], held); }, value);
    }

private:
    void WriteTyped(std::string_view, const UnknownValue& value) { text += value.json; }

    void WriteTyped(std::string_view type, const auto& value) {
        text += '{';
        WriteField(type, value);
        text += '}';
    }

    void WriteField(std::string_view name, const auto& value) {
        Separate();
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
        if (text.back() != '{' && text.back() != '[') text += ',';
    }
};

/// Each `Read` answers whether the JSON held a value of the asked type.
struct Reader {
    template <class Number>
    static bool ReadNumber(const Json& json, Number& value) {
        double number = json.get<double>();
        using Limits = std::numeric_limits<Number>;
        if (!std::isfinite(number)) return false;
        if (Limits::is_integer && (number < Limits::lowest() || number > Limits::max())) return false;
        // A number beyond a float reads as the farthest one, so that the rules for far places and wild
        // amounts take it as they take that one, rather than the whole record being lost with it.
        if (!Limits::is_integer) number = std::clamp(number, double{Limits::lowest()}, double{Limits::max()});
        value = static_cast<Number>(number);
        return true;
    }

    static bool Read(const Json& json, int& value) {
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
        return json.is_array() &&
               std::ranges::all_of(json, [&](const Json& item) { return Read(item, items.emplace_back()); });
    }

    template <class T>
    static bool Read(const Json& json, base::OrderedMap<std::string, T>& members) {
        if (!json.is_object()) return false;
        for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
            if (!Read(value, members[name])) return false;
        }
        return true;
    }

    /// A field that is left out keeps its default.
    template <Record T>
    static bool Read(const Json& json, T& record) {
        bool readable = json.is_object();
        ForEachField(record, [&](const char* name, auto& value) {
            if (const auto field = json.find(name); field != json.end()) readable &= Read(*field, value);
        });
        return readable;
    }

    static bool Read(const Json&, UnknownValue&) { return false; }

    static bool Read(const Json& json, SaveValue& value) {
        if (!ReadTyped(json, value)) value = UnknownValue{json.dump()};
        return true;
    }

    static bool ReadTyped(const Json& json, SaveValue& value) {
        if (!json.is_object() || json.size() != 1) return false;
        const auto type = std::ranges::find(TypeNames, json.begin().key());
        if (type == TypeNames.end()) return false;
        return boost::mp11::mp_with_index<TypeNames.size()>(
            type - TypeNames.begin(), [&](auto index) { return Read(json.front(), value.emplace<index>()); });
    }
};

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > MaxDepth) throw base::FormatException("The save is nested too deeply.");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw base::FormatException(error.what());
    }
}

}  // namespace

std::string WriteSave(const SaveDatabase& database) {
    Writer writer;
    writer.Write(database.tables);
    return std::move(writer.text);
}

SaveDatabase ReadSave(std::string_view text) {
    SaveDatabase database;
    if (!Reader::Read(Parse(text), database.tables)) {
        throw base::FormatException("The save is not made of tables and entries.");
    }
    return database;
}

}  // namespace game
