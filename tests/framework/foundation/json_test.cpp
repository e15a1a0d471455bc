#include "framework/foundation/json/json.h"

#include "framework/foundation/config/serialized_config_node.h"
#include "framework/foundation/diagnostics/exceptions.h"
#include "framework/foundation/json/engine_types.h"
#include "framework/foundation/json/schema_generator.h"
#include "support/runtime_test.h"

namespace Quorvel {
namespace {

using namespace Serialization::Json;
using namespace testing;

using JsonTest = tests::RuntimeTest;

std::string Rewritten(std::string_view text) {
    return Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(text));
}

std::string Refusal(std::string_view text) {
    try {
        return "accepted as " + Rewritten(text);
    } catch (const InvalidJsonFormatException& error) {
        return error.Message();
    }
}

TEST_F(JsonTest, ReadsLenientlyAndWritesValuesBeforeChildren) {
    const std::pair<std::string, std::string> cases[] = {
        {" \u00A0", "{}"},
        {"[ ]", "[]"},
        {R"("only a text")", "{}"},
        {R"({"a":1} and more)", R"({"a":1})"},
        {R"({"a":1,})", R"({"a":1})"},
        {R"({"a":{"b":1},"c":2)", R"({"a":{"b":1}})"},
        {R"({"a":true,"b":"true","c":null,"d":-1.5e3})", R"({"a":true,"b":"true","c":null,"d":-1.5e3})"},
        {R"([1,{"x":"],"},3])", R"([1,3,{"x":"],"}])"},
        {R"({"k\"":"x\u0041\n\/\ud83d\ude00\u00ad"})", R"({"k\"":"xA\n/😀\u00ad"})"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Rewritten(text), expected) << text;
}

TEST_F(JsonTest, BareWordsBecomeTextAndAreReported) {
    EXPECT_EQ(Rewritten("[01,1e+,tru e]"), R"(["01","1e+","tru"])");
    EXPECT_THAT(TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("is not a proper unescaped value"))));
}

TEST_F(JsonTest, MalformedTextSaysWhereAndWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"":1})", R"(JSON error at '3' '{"":1}': Read a ':' character, but there is no key)"},
        {"{key:1}", "JSON error at '1' '{key:1}': Read a 'k' character"},
        {R"({"long enough":1 "b":2})", R"(at '17' 'enough":1 "b":2}': Read a '"' character)"},
        {R"(["\q"])", "The incoming character 'q' (113)"},
        {R"(["\u12g4"])", "'0x12g4' can not be parsed"},
        {R"(["\u12)", "ends inside a unicode sequence"},
        {R"({"a":})", "A value is missing"},
        {"[1,]", "A value is missing"},
        {R"({\n})", "Read a '\\' character"},
        {std::string(129, '['), "deeper than 128"},
    };
    for (const auto& [text, message] : cases) EXPECT_THAT(Refusal(text), HasSubstr(message)) << text;
}

TEST_F(JsonTest, AnObjectWithoutItsBracesCountsAsTheLevelItsRewritingGivesIt) {
    const std::string deepest = R"("k":)" + std::string(JsonParser::MaxDepth - 1, '[');
    EXPECT_EQ(Refusal(Rewritten(deepest)).find("accepted as "), 0u);
    EXPECT_THAT(Refusal(deepest + "["), HasSubstr("deeper than 128"));
}

// A reader that went back over an unclosed level would need 2^128 steps for this.
TEST_F(JsonTest, UnclosedLevelsAreReadOnce) {
    EXPECT_THAT(Rewritten(std::string(128, '[') + std::string(100'000, ' ')), Contains('{').Times(128));
}

TEST_F(JsonTest, ARepeatedKeyFollowsTheExceptionsPolicy) {
    EXPECT_EQ(Rewritten(R"({"a":1,"a":2,"a":{}})"), R"({"a":1})");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(StartsWith("Exception has not been thrown! ArgumentException: A property with"),
                            HasSubstr("A property tree with the same key 'a'")));
    Exceptions::Initialize(nullptr);
    EXPECT_THROW(Rewritten(R"({"a":1,"a":2})"), base::ArgumentException);
}

TEST_F(JsonTest, IndentsOutsideStringsOnly) {
    EXPECT_EQ(JsonUtility::PrettyPrintJson(R"({"a:\",\\":[1,2]})"),
              "{\n\t\"a:\\\",\\\\\": [\n\t\t1,\n\t\t2\n\t]\n}");
}

TEST_F(JsonTest, AnExactKeyWinsOverAPath) {
    PropertyTree tree;
    EXPECT_EQ(tree.GetPropertyTree("a/b"), nullptr);
    EXPECT_TRUE(WasLogged("Requested path a/b cannot be resolved"));

    tree.AddOrUpdateProperty("x/y", "literal");
    tree.GetProperty("x/z", "made")->SetValue("changed");
    tree.GetPropertyTree("x")->AddProperty("y", "nested");
    EXPECT_EQ(tree.GetProperty("x/y")->Value(), "literal");
    EXPECT_EQ(Json::GetJsonFromPropertyTree(tree), R"({"x/y":"literal","x":{"z":"changed","y":"nested"}})");
}

TEST_F(JsonTest, AMergeNeverDeletesAndAnnouncesOnceAllIsIn) {
    const auto tree =
        Json::GetPropertyTreeFromJson(R"({"n":1,"same":1,"list":[1,2],"gone":{"a":1},"kept":{"a":1}})");
    std::vector<std::string> heard;
    const auto noteWhole = [&](const std::string&) { heard.push_back(Json::GetJsonFromPropertyTree(*tree)); };
    tree->GetProperty("list/0")->ValueChanged.Subscribe(nullptr, noteWhole);
    tree->GetProperty("same")->ValueChanged.Subscribe(nullptr, noteWhole);
    tree->ObjectChanged.Subscribe(nullptr, [&] { heard.push_back("changed"); });

    tree->Update(*Json::GetPropertyTreeFromJson(R"({"n":"text","same":1,"list":[9],"gone":null,"kept":5})"));
    EXPECT_THAT(heard,
                ElementsAre(R"({"n":"text","same":1,"gone":null,"list":[9,2],"kept":{"a":1}})", "changed"));
    EXPECT_TRUE(WasLogged("The change from PropertyTree to Property is not supported"));
}

BOOST_DEFINE_ENUM_CLASS(Mood, Calm, Cross)

struct Animal {
    virtual ~Animal() = default;
    int legs = 4;
    void Fields(auto& f) { f("legs", legs); }
};

struct Bird : Animal {
    bool flies = true;
    void Fields(auto& f) {
        f("flies", flies);
        Animal::Fields(f);
    }
};

struct Record {
    int count = 3;
    double share = 0.1;
    std::string text = "default";
    std::optional<std::string> note;
    Mood mood = Mood::Cross;
    Mood named = Mood::Cross;
    base::DateTime when = base::DateTime::FromCivil(2024, 5, 1, 13, 45, 30);
    std::vector<std::vector<int>> grid{{1, 2}, {}};
    base::OrderedMap<int, std::string> byNumber{{2, "b"}, {1, "a"}};
    std::shared_ptr<Animal> pet = std::make_shared<Animal>();
    int unlisted = 7;

    void Fields(auto& f) {
        f("count", count, {.alias = "n", .formerly = "amount"});
        f("share", share);
        f("text", text);
        f("note", note);
        f("mood", mood);
        f("named", named, {.asString = true});
        f("when", when);
        f("grid", grid);
        f("byNumber", byNumber);
        f("pet", pet);
    }
};

TEST_F(JsonTest, WritesFieldsInOrderAndReadsThemBack) {
    EXPECT_EQ(
        Json::SerializeToString(Record()),
        R"({"n":3,"share":0.1,"text":"default","note":null,"mood":1,"named":"Cross",)"
        R"("when":"2024-05-01T13:45:30","grid":[[1,2],[]],"byNumber":{"2":"b","1":"a"},"pet":{"legs":4}})");

    const std::string other =
        R"({"n":-1,"share":2.5,"text":"a\"b","note":"hi","mood":9,"named":"Calm",)"
        R"("when":"2001-02-03T04:05:06","grid":[[7]],"byNumber":{"5":"e"},"pet":{"legs":2}})";
    EXPECT_EQ(Json::SerializeToString(Json::DeserializeFromString<Record>(other)), other);
    EXPECT_EQ(Json::DeserializeFromString<engine::Color>(R"({"g":1,"a":"1,000.5"})"),
              engine::Color(0, 1, 0, 1000.5f));
}

TEST_F(JsonTest, OnlyListedFieldsAreReadUnderAnyOfTheirNames) {
    for (const std::string name : {"count", "n", "amount"}) {
        const auto record =
            Json::DeserializeFromString<Record>("{\"" + name + R"(":8,"unlisted":0,"unknown":{}})");
        EXPECT_EQ(record.count, 8);
        EXPECT_EQ(record.unlisted, 7);
    }
}

TEST_F(JsonTest, NullEmptiesAFieldButNeverAnObject) {
    const std::string text = R"({"count":null,"text":"null","note":null,"grid":null,"pet":null})";
    const auto record = Json::DeserializeFromString<Record>(text);
    EXPECT_THAT(std::tie(record.count, record.text, record.note, record.grid, record.pet),
                FieldsAre(0, "", std::nullopt, IsEmpty(), NotNull()));
    EXPECT_EQ(Json::DeserializeFromString<Record>(R"({"note":null})", StringNullTreatment::NullToString).note,
              "null");
}

TEST_F(JsonTest, AValueOfTheWrongKindIsReportedAndReadingGoesOn) {
    const auto record = Json::DeserializeFromString<Record>(
        R"({"count":99999999999,"share":{"a":1},"grid":5,"pet":"cat","mood":"Odd","text":"fine"})");
    EXPECT_THAT(std::tie(record.count, record.share, record.grid, record.pet->legs, record.mood, record.text),
                FieldsAre(0, 0, IsEmpty(), 4, Mood::Calm, "fine"));
    EXPECT_THAT(TakeErrors(),
                AllOf(SizeIs(5), Contains("Can't parse and match type for field: grid with value '5'")));
}

TEST_F(JsonTest, ATypeNameChoosesOnlyAmongTheDeclaredBasesClasses) {
    RegisterMappedType<Animal, Bird>(base::Types(), {"Old.Bird"});
    RegisterMappedType<Record, Record>(base::Types());
    const auto petOf = [](const std::string& type) {
        const std::string text = R"({"pet":{"core_InstanceType":")" + type + R"(","flies":false,"legs":2}})";
        return Json::SerializeToString(Json::DeserializeFromString<Record>(text).pet);
    };
    const std::string bird = R"({"core_InstanceType":"Quorvel.Bird","flies":false,"legs":2})";
    EXPECT_EQ(petOf("Quorvel.Bird, Zoo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"), bird);
    EXPECT_EQ(petOf("Old.Bird"), bird);
    Utility::ReflectionUtility::AddFormerTypeName("Quorvel.Bird", "Older.Bird, Zoo");
    EXPECT_EQ(petOf("Older.Bird, Zoo"), bird);
    EXPECT_EQ(petOf("Quorvel.Record"), R"({"legs":2})");
}

BOOST_DEFINE_ENUM_CLASS(Grade, Regular, Super)

struct Pump {
    Grade grade{};
    std::optional<float> price;
    std::vector<std::shared_ptr<Pump>> neighbours;

    void Fields(auto& f) {
        f("grade", grade);
        f("price", price, {.alias = "usd"});
        f("neighbours", neighbours);
    }
};

TEST_F(JsonTest, ASchemaNamesFieldsAsTheFileDoesAndDescribesEachClassOnce) {
    const Schema schema = JsonSchemaGenerator::Generate<Pump>();
    ASSERT_THAT(schema.fields, SizeIs(3));
    EXPECT_THAT(schema.fields[0].definition.values, ElementsAre("Regular", "Super"));
    EXPECT_THAT(schema.fields[1], FieldsAre("usd", testing::Field(&SchemaTypeDefinition::type, "decimal")));
    EXPECT_EQ(schema.fields[2].definition.type, "array");
    EXPECT_THAT(*schema.fields[2].definition.element,
                FieldsAre("object", schema.className, IsEmpty(), IsEmpty(), nullptr));
}

TEST_F(JsonTest, ASectionsGenericDataIsWrittenBackOnlyOnceItIsMarkedDirty) {
    Config::SerializedConfigNode section;
    section.serializedGenericData = R"({"a": {"b": 1}})";
    EXPECT_EQ(section.GetGenericData("a/c/d"), nullptr);
    section.GetOrCreateGenericData("a/c/d")->AddProperty("e", "f");
    section.UpdateIfDirty();
    EXPECT_EQ(section.serializedGenericData, R"({"a": {"b": 1}})");

    section.MarkDirty();
    section.UpdateIfDirty();
    EXPECT_EQ(section.serializedGenericData, R"({"a":{"b":1,"c":{"d":{"e":"f"}}}})");
}

}  // namespace
}  // namespace Quorvel
