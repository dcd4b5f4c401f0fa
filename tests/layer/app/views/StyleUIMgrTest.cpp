/*
 * Loads named style records into the registry through the manager, then checks what lookup returns
 * and which lines get printed. The fixture requires the views module before each test body, so the
 * globals, the registry and the manager already exist when the body starts. Records go in with
 * load, come out with unload and are looked up by name with findStyle. Conflicts and dumps show up
 * only as printed text, so those tests read the captured lines.
 */
#include "app/views/StyleUIMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Error.h"
#include "support/LayerTest.h"

namespace {

using layer::StyleConf;
using layer::StyleRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Serves two checks: the value of the LINE constant and the frame printed above and below each
// conflict message.
const std::string kLine(22, '#');

class StyleUIMgrTest : public testing_support::LayerTest {
protected:
    StyleUIMgrTest() { rt.require("app.views.init"); }
    // Asks the runtime for the manager on every call and dereferences it unchecked, so it relies
    // on the require in the constructor.
    layer::StyleUIMgr& mgr() { return *layer::styleUIMgr(rt); }
    // Matches a substring of a single line, so a false result means that no line captured since
    // the last clear holds the text.
    bool anyLineContains(std::string_view part) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

TEST_F(StyleUIMgrTest, GlobalsHoldTheConstantsAndTheKeyTexts)
{
    const rt::Table* constants = rt.global("gUIBeanConstant").table();
    // Has to stop the test, as the lines below dereference the pointer.
    ASSERT_NE(constants, nullptr);
    EXPECT_EQ(constants->get("LINE"), rt::Value(kLine));
    EXPECT_EQ(constants->get("Label_BMFnt"), rt::Value("BMFnt"));
    EXPECT_EQ(constants->get("Checkbox"), rt::Value("Checkbox"));

    const rt::Table* fields = rt.global("gUIBeanStyleConfField").table();
    ASSERT_NE(fields, nullptr);
    // The texts can't be worked out from the field names: KeyLbl_Dimens holds "LblDimem" and
    // KeyCb_Crs holds "cross". Whatever uses the text as a key depends on this exact spelling.
    EXPECT_EQ(fields->get("KeyLbl_Dimens"), rt::Value("LblDimem"));
    EXPECT_EQ(fields->get("KeyCb_Crs"), rt::Value("cross"));
    EXPECT_EQ(fields->get("KeyCb_ClickEffect"), rt::Value("CbclickEffect"));
    EXPECT_EQ(fields->get("KeyCb_FrntCrsDisabled"), rt::Value("CbFcDisabled"));
    EXPECT_EQ(fields->get("KeyLbl_LineBreakWithOutSpace"), rt::Value("LblLineBreakWithoutSpace"));
    // Pins the size of the whole table, so adding or dropping a key text means changing this
    // number as well.
    EXPECT_EQ(fields->fields.size(), 36u);

    for (const char* name : {"StyleUIMgr", "StyleBtn", "StyleCheckBox", "StyleLabel", "gUIBeanStyleConf"})
        EXPECT_TRUE(rt.hasGlobal(name)) << name;
}

// The stored record's kind decides the conflict lines; the new record's never does.
struct ConflictCase {
    const char* name;
    // Empty stands for a first record whose KeyType is not set at all.
    std::optional<std::string> storedKind;
    std::vector<std::string> expected;
};

// GoogleTest finds this overload by argument type and prints the case's name for a parameter
// instead of its raw bytes.
void PrintTo(const ConflictCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class ConflictTest : public StyleUIMgrTest, public ::testing::WithParamInterface<ConflictCase> {};

TEST_P(ConflictTest, FirstRegistrationWinsAndTheStoredKindPicksTheLines)
{
    const ConflictCase& c = GetParam();
    // Neither name is taken yet, so this load must print nothing. The second load reuses "shared"
    // only, with kind Label in every case: if the new record's kind picked the text, the Btn case
    // would get the label lines.
    const StyleConf first{{"shared", StyleRecord{.KeyType = c.storedKind, .KeyBtn_Normal = "first.png"}},
                          {"other", StyleRecord{.KeyType = "Btn"}}};
    const StyleConf second{{"shared", StyleRecord{.KeyType = "Label", .KeyBtn_Normal = "second.png"}}};
    mgr().load(&first);
    EXPECT_THAT(lines, IsEmpty());
    mgr().load(&second);

    EXPECT_EQ(lines, c.expected);
    auto stored = layer::findStyle(rt, "shared");
    ASSERT_NE(stored, nullptr);
    // The image tells the two records apart: "first.png" shows that the second load did not
    // overwrite the stored record, even in the cases that print nothing.
    EXPECT_EQ(stored->KeyBtn_Normal, "first.png");
}

// The lines are compared whole, so the small differences count: the button text says "already an
// element", the other two "already element". A missing or unknown kind expects no line. The lambda
// turns each name into a test name suffix, so names must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ConflictTest,
    ::testing::Values(
        ConflictCase{"Btn",
                     "Btn",
                     {kLine, "btn style config res conflict!",
                      "shared is already an element of gUIBeanStyleConf,try dump***Info for more info", kLine}},
        ConflictCase{"Label",
                     "Label",
                     {kLine, "label style config res conflict!",
                      "shared is already element of gUIBeanStyleConf,try dump***Info for more info", kLine}},
        ConflictCase{"Checkbox",
                     "Checkbox",
                     {kLine, "checkbox style config res conflict!",
                      "shared is already element of gUIBeanStyleConf,try dump***Info for more info", kLine}},
        ConflictCase{"NoKind", std::nullopt, {}}, ConflictCase{"OtherKind", "Slider", {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(StyleUIMgrTest, UnloadRemovesTheNamesWhoeverRegisteredThem)
{
    // The name "y" is in both sets. Loading b leaves a's "y" in place, yet unloading b removes it,
    // because unload goes by name and does not look at who stored the record. Of x, y and z only x
    // is left.
    const StyleConf a{{"x", StyleRecord{.KeyType = "Btn"}}, {"y", StyleRecord{.KeyType = "Btn"}}};
    const StyleConf b{{"y", StyleRecord{.KeyType = "Label"}}, {"z", StyleRecord{}}};
    mgr().load(&a);
    mgr().load(&b);
    mgr().unload(&b);
    EXPECT_NE(layer::findStyle(rt, "x"), nullptr);
    EXPECT_EQ(layer::findStyle(rt, "y"), nullptr);
    EXPECT_EQ(layer::findStyle(rt, "z"), nullptr);

    // A null set is accepted by both calls and changes nothing, so the one remaining entry is
    // still there.
    mgr().load(nullptr);
    mgr().unload(nullptr);
    EXPECT_EQ(layer::styleRegistry(rt).size(), 1u);

    // A widget's record outlives its registration.
    auto x = layer::findStyle(rt, "x");
    mgr().unload(&a);
    EXPECT_EQ(x->KeyType, "Btn");
}

TEST_F(StyleUIMgrTest, ReloadEmptiesTheRegistryButKeepsTheManager)
{
    const StyleConf a{{"x", StyleRecord{.KeyType = "Btn"}}};
    mgr().load(&a);
    // Held across the reload so that the manager found afterwards can be compared with this one.
    auto before = layer::styleUIMgr(rt);
    // Requiring the module again only runs its setup anew once it has been unloaded. That run
    // starts with an empty registry, so styles loaded earlier have to be loaded again.
    rt.unload("app.views.StyleUIMgr");
    rt.require("app.views.StyleUIMgr");
    EXPECT_EQ(layer::styleUIMgr(rt), before);
    EXPECT_EQ(layer::findStyle(rt, "x"), nullptr);
}

TEST_F(StyleUIMgrTest, DumpsShowTheRegistryOrTheRecordsOfOneKind)
{
    // One record of each kind, so every dump by kind has a foreign name that it must leave out.
    const StyleConf conf{{"okBtn", layer::StyleUIMgr::createBtnStyle("ok.png", "ok_p.png")},
                         {"title", layer::StyleUIMgr::createLabelSysFntStyle("Arial", 30.0f)},
                         {"agree", layer::StyleUIMgr::createCheckboxStyle("a", "b", "c", "d", "e")}};
    mgr().load(&conf);

    mgr().dumpBtnStyleInfo();
    EXPECT_TRUE(anyLineContains("###################BtnStyleConf"));
    EXPECT_TRUE(anyLineContains("okBtn"));
    // Dumps show the key text of a field, such as "btnSelected", and not the name of the struct
    // member.
    EXPECT_TRUE(anyLineContains("\"btnSelected\""));
    EXPECT_FALSE(anyLineContains("title"));
    // Without this, "okBtn" from the button dump would still be among the lines and the check
    // after the label dump would fail.
    lines.clear();

    mgr().dumpLabelStyleInfo();
    EXPECT_TRUE(anyLineContains("###################LabelStyleConf"));
    EXPECT_TRUE(anyLineContains("\"LblFntSize\""));
    EXPECT_FALSE(anyLineContains("okBtn"));
    lines.clear();

    mgr().dumpCBStyleInfo();
    EXPECT_TRUE(anyLineContains("###################CheckBoxStyleConf"));
    EXPECT_TRUE(anyLineContains("\"CbFcDisabled\""));
    EXPECT_FALSE(anyLineContains("title"));
    lines.clear();

    mgr().dumpStyleInfo();
    EXPECT_TRUE(anyLineContains("###################StyleConf"));
    // The full dump does not filter by kind, so all three names must appear.
    for (const char* name : {"okBtn", "title", "agree"})
        EXPECT_TRUE(anyLineContains(name)) << name;
}

}  // namespace
