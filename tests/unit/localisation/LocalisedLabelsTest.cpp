// The components that put localised words on labels.
#include "engine/core/Runtime.h"
#include "engine/text/FontAsset.h"
#include "game/localisation/LocalisedRichText.h"
#include "game/localisation/LocalisedRichTextUI.h"
#include "game/localisation/LocalisedTextMesh.h"
#include "game/localisation/LocalisedUIInChildren.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/localisation/QLocalization.h"
#include "game/localisation/QLocalizationTest.h"
#include "game/localisation/UITextScaling.h"
#include "unit/localisation/LocalisationFixture.h"

namespace localisation_test {
namespace {

using namespace Localisationw::Scripts;

// Runs the label components against two small languages. FIVE has five characters in both, which
// lets the width tests compare scripts by character count.
class LocalisedLabelsTest : public LocalisationFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the source that AddFile writes to.
        LocalisationFixture::SetUp();
        AddFile("English", R"(<r><string name="PLAY">Play</string><string name="LEVEL COMPLETE">Level complete!</string>
                             <string name="FIVE">12345</string></r>)");
        AddFile("Arabic", R"(<r><string name="PLAY">العب</string><string name="LEVEL COMPLETE">اكتملت المرحلة!</string>
                            <string name="FIVE">١٢٣٤٥</string></r>)");
    }
    // The language is set before the load, which reads it to choose the file. Subscribed labels
    // have been updated by the time this returns, so tests check them without another frame.
    void Load(GameLanguage language) {
        Localisation::CurrentLanguage = language;
        Localisation::LoadLanguage();
    }
    // Advances one 60 Hz frame; components added since the last one do their start-up work in it.
    static void Frame() { engine::Runtime::Get().StepFrame(1.0f / 60.0f); }

    // The text given here is what a designer would have typed, so for a translated label it is the
    // key.
    template <class Label>
    static Label& MakeLabel(const std::string& name, const std::string& text) {
        auto& object = engine::SceneObject::Create(name);
        auto& label = object.AddComponent<Label>();
        label.SetText(text);
        return label;
    }
    static RTLTextLabel& MakeRtlLabel(const std::string& text, float size) {
        RTLTextLabel& label = MakeLabel<RTLTextLabel>("Rtl", text);
        label.SetFontSize(size);
        // The font is set explicitly so that tests can compare it after an Arabic font has been
        // swapped in and out again.
        label.SetFont(engine::FontLibrary::Default());
        return label;
    }
};

// Checks one pairing of translator and label kind: the key is replaced at the first frame, an
// unknown key shows in caret form, and a later load changes nothing. It leaves Arabic loaded, so a
// caller that runs it again must load English first.
template <class Translator, class Label>
void ExpectOneShot(LocalisedLabelsTest* test, const char* what) {
    SCOPED_TRACE(what);
    auto& object = engine::SceneObject::Create(what);
    auto& label = object.AddComponent<Label>();
    label.SetText("PLAY");
    object.AddComponent<Translator>();
    auto& missing = engine::SceneObject::Create("missing");
    auto& missingLabel = missing.AddComponent<Label>();
    missingLabel.SetText("Not a key");
    missing.AddComponent<Translator>();
    EXPECT_EQ(std::string(label.text()), "PLAY");  // nothing happens before the first frame
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_EQ(std::string(label.text()), "Play");
    EXPECT_EQ(std::string(missingLabel.text()), "^Not a key");
    // Translated once: a later load leaves the words alone.
    Localisation::CurrentLanguage = GameLanguage::Arabic;
    Localisation::LoadLanguage();
    engine::Runtime::Get().StepFrame(1.0f / 60.0f);
    EXPECT_EQ(std::string(label.text()), "Play");
    std::vector<std::string> keys;
    // The label now shows "Play", yet the component still reports "PLAY". Key collection therefore
    // works after translation too.
    object.GetComponent<Translator>()->CollectAuthoredKeys(keys);
    EXPECT_EQ(keys, std::vector<std::string>{"PLAY"});
}

TEST_F(LocalisedLabelsTest, OneShotTranslatorsReplaceTheAuthoredKeyOnceAtStart) {
    ExpectOneShot<LocalisedUIText, UITextLabel>(this, "LocalisedUIText");
    // Each check ends with Arabic loaded, and the next one expects the English word.
    Load(GameLanguage::English);
    ExpectOneShot<LocalisedRichTextUI, RichTextUILabel>(this, "LocalisedRichTextUI");
    Load(GameLanguage::English);
    ExpectOneShot<LocalisedRichText, RichTextUILabel>(this, "LocalisedRichText on a UI label");
    Load(GameLanguage::English);
    ExpectOneShot<LocalisedRichText, RichTextWorldLabel>(this, "LocalisedRichText on a world label");
    Load(GameLanguage::English);
    ExpectOneShot<LocalisedTextMesh, TextMeshLabel>(this, "LocalisedTextMesh");
}

TEST_F(LocalisedLabelsTest, TranslatorWithoutItsKindOfLabelDoesNothing) {
    Load(GameLanguage::English);
    auto& object = engine::SceneObject::Create("WrongKind");
    auto& label = object.AddComponent<UITextLabel>();
    label.SetText("PLAY");
    object.AddComponent<LocalisedTextMesh>();
    object.AddComponent<LocalisedRichTextUI>();
    // Cleared after the load, so the empty log below speaks only for the frame: a translator that
    // finds no label of its kind stays silent.
    engine::Log::ClearCaptured();
    Frame();
    EXPECT_EQ(std::string(label.text()), "PLAY");
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(LocalisedLabelsTest, InChildrenTranslatesItsListWhenCreated) {
    Load(GameLanguage::English);
    // The list is filled after AddComponent, so the component must not start until the build ends.
    // Between these two calls its start-up is held back, and EndBuild then translates the labels
    // without a frame.
    engine::Runtime::Get().BeginBuild();
    auto& a = MakeLabel<UITextLabel>("A", "PLAY");
    auto& b = MakeLabel<UITextLabel>("B", "LEVEL COMPLETE");
    auto& holder = engine::SceneObject::Create("Holder");
    auto& component = holder.AddComponent<LocalisedUIInChildren>();
    component.texts = {engine::Ref<UITextLabel>(&a), engine::Ref<UITextLabel>(&b)};
    engine::Runtime::Get().EndBuild();
    EXPECT_EQ(std::string(a.text()), "Play");
    EXPECT_EQ(std::string(b.text()), "Level complete!");
    std::vector<std::string> keys;
    component.CollectAuthoredKeys(keys);
    // The keys come back in list order and as authored, although both labels already show English
    // words.
    EXPECT_EQ(keys, (std::vector<std::string>{"PLAY", "LEVEL COMPLETE"}));
}

TEST_F(LocalisedLabelsTest, InChildrenWithAnEmptyListSaysSo) {
    engine::Runtime::Get().BeginBuild();
    engine::SceneObject::Create("Holder").AddComponent<LocalisedUIInChildren>();
    engine::Runtime::Get().EndBuild();
    // Must stop the test on failure, since back() below needs a captured line. An empty list is
    // only a notice, not an error.
    ASSERT_EQ(LinesContaining("Не выставлен текст!"), 1u);
    EXPECT_EQ(engine::Log::Captured().back().level, engine::LogLevel::Info);
}

TEST_F(LocalisedLabelsTest, ArabicScalesTheSizeAndSwapsTheFontAndEnglishRestoresThem) {
    Load(GameLanguage::Arabic);
    RTLTextLabel& label = MakeRtlLabel("LEVEL COMPLETE", 40.0f);
    auto mainFont = label.font();
    auto& q = label.gameObject().AddComponent<QLocalization>();
    // The scale and font are set between AddComponent and the first frame, in time for the first
    // layout.
    q._arabicScale = 1.2f;
    q._arabicFont = engine::FontLibrary::Load(engine::FontLibrary::kArabicFont);
    Frame();
    EXPECT_EQ(std::string(label.text()), "اكتملت المرحلة!");
    // 40 * 1.2 = 48.
    EXPECT_FLOAT_EQ(label.fontSize(), 48.0f);
    EXPECT_EQ(label.font(), q._arabicFont);
    EXPECT_TRUE(label.forceShaping);
    EXPECT_TRUE(label.keepDigits);
    EXPECT_TRUE(label.keepRichTextTags);
    EXPECT_FALSE(label.persianForms);

    // No frame follows: the load's event alone puts back the text, size, font and shaping. The
    // size must return to the authored 40, not stay at the scaled 48.
    Load(GameLanguage::English);
    EXPECT_EQ(std::string(label.text()), "Level complete!");
    EXPECT_FLOAT_EQ(label.fontSize(), 40.0f);
    EXPECT_EQ(label.font(), mainFont);
    EXPECT_FALSE(label.forceShaping);
}

// Setting the scale only stores it. The size stays 40 until InitText applies it: 40 * 1.5 = 60.
TEST_F(LocalisedLabelsTest, ScaleSetLaterShowsAtTheNextInitText) {
    Load(GameLanguage::Arabic);
    RTLTextLabel& label = MakeRtlLabel("PLAY", 40.0f);
    auto& q = label.gameObject().AddComponent<QLocalization>();
    Frame();
    EXPECT_FLOAT_EQ(label.fontSize(), 40.0f);
    q.SetArabicSizeFont(1.5f);
    EXPECT_FLOAT_EQ(label.fontSize(), 40.0f);
    q.InitText();
    EXPECT_FLOAT_EQ(label.fontSize(), 60.0f);
}

// A label whose words other code writes still follows the language's look, at its start and at
// every language change after it, both ways.
TEST_F(LocalisedLabelsTest, ManualLabelKeepsItsTextButGetsTheLanguageLook) {
    Load(GameLanguage::Arabic);
    RTLTextLabel& label = MakeRtlLabel("1250", 30.0f);
    auto mainFont = label.font();
    auto& q = label.gameObject().AddComponent<QLocalization>();
    q._manualTranslation = true;
    q._arabicScale = 2.0f;
    Frame();
    EXPECT_EQ(std::string(label.text()), "1250");
    EXPECT_FLOAT_EQ(label.fontSize(), 60.0f);
    EXPECT_EQ(label.font(), q._arabicFont);
    EXPECT_TRUE(label.forceShaping);

    Load(GameLanguage::English);
    EXPECT_EQ(std::string(label.text()), "1250") << "the words stay the code's";
    EXPECT_FLOAT_EQ(label.fontSize(), 30.0f);
    EXPECT_EQ(label.font(), mainFont);
    EXPECT_FALSE(label.forceShaping);

    label.SetText("On");   // written by its code in the new language
    Load(GameLanguage::Arabic);
    EXPECT_EQ(std::string(label.text()), "On");
    EXPECT_FLOAT_EQ(label.fontSize(), 60.0f);
    EXPECT_EQ(label.font(), q._arabicFont);
    EXPECT_TRUE(label.forceShaping);
    EXPECT_EQ(ErrorCount(), 0u);
}

// No language is loaded beforehand, so the label's own lookup starts the load. The label must
// already be subscribed by then, and it handles the event while its first lookup is still running.
TEST_F(LocalisedLabelsTest, FirstLookupOfTheRunReachesTheLabelThatStartedIt) {
    engine::Device::SetLocaleOverride("en_US");
    RTLTextLabel& label = MakeRtlLabel("PLAY", 40.0f);
    auto& q = label.gameObject().AddComponent<QLocalization>();
    int updates = 0;
    q.OnTextUpdate.Subscribe([&] { ++updates; });
    Frame();
    EXPECT_EQ(std::string(label.text()), "Play");
    EXPECT_EQ(updates, 2);  // once from the load its own lookup started, once when that lookup returns
    Localisation::LoadLanguage();
    // With the language settled, a load causes one update, not two.
    EXPECT_EQ(updates, 3);
}

TEST_F(LocalisedLabelsTest, DestroyedLabelNoLongerListens) {
    Load(GameLanguage::English);
    RTLTextLabel& label = MakeRtlLabel("PLAY", 40.0f);
    label.gameObject().AddComponent<QLocalization>();
    Frame();
    EXPECT_EQ(Localisation::LanguageChanged.SubscriberCount(), 1u);
    engine::Destroy(label.gameObject());
    // The subscription is checked after a further frame, by which time the destroyed label must
    // have withdrawn it. One left behind would make the next load call a dead object.
    Frame();
    EXPECT_EQ(Localisation::LanguageChanged.SubscriberCount(), 0u);
    Load(GameLanguage::Arabic);  // nothing left to call
}

// This variant shares the text, font and shaping behaviour of QLocalization but leaves the size at
// 40 in Arabic.
TEST_F(LocalisedLabelsTest, TestVariantSwapsFontButNotSize) {
    Load(GameLanguage::Arabic);
    RTLTextLabel& label = MakeRtlLabel("PLAY", 40.0f);
    auto mainFont = label.font();
    auto& q = label.gameObject().AddComponent<QLocalizationTest>();
    q._arabicFont = engine::FontLibrary::Load(engine::FontLibrary::kArabicFont);
    Frame();
    EXPECT_EQ(std::string(label.text()), "العب");
    EXPECT_EQ(label.font(), q._arabicFont);
    EXPECT_FLOAT_EQ(label.fontSize(), 40.0f);
    EXPECT_TRUE(label.forceShaping);
    Load(GameLanguage::English);
    EXPECT_EQ(label.font(), mainFont);
    EXPECT_FALSE(label.forceShaping);
}

// One label set-up and the width it must get. In each settings entry the last number is the width
// per character for that language.
struct ScalingCase {
    const char* what;
    GameLanguage language;
    std::vector<UITextScaling::ScalingSettings> settings;
    const char* key;
    float width;
};

// The width is 150 plus the character count times the width per character, which is 18 when no
// entry matches the language. Five characters give 150 + 5 * 18 = 240. With entries of 10 and 99
// for Arabic the first is used: 150 + 5 * 10 = 200. The Arabic word for PLAY has 4 letters in 8
// UTF-8 bytes, so counting letters gives 198 where bytes would give 246.
TEST_F(LocalisedLabelsTest, TextScalingWidthFollowsTheTextAndTheFirstMatchingLanguage) {
    const ScalingCase cases[] = {
        {"no entry, five characters", GameLanguage::English, {}, "FIVE", 150.0f + 5 * 18.0f},
        {"other language only", GameLanguage::English, {{"", GameLanguage::Arabic, 30.0f}}, "FIVE", 240.0f},
        {"first of two entries",
         GameLanguage::Arabic,
         {{"", GameLanguage::Arabic, 10.0f}, {"", GameLanguage::Arabic, 99.0f}},
         "FIVE",
         200.0f},
        {"arabic letters count once each",
         GameLanguage::Arabic,
         {{"", GameLanguage::Arabic, 12.0f}},
         "PLAY",
         150.0f + 4 * 12.0f},
        {"empty text", GameLanguage::English, {}, "", 150.0f},
    };
    // These replace the files from SetUp. The entry with an empty name would turn an empty label
    // into "x" if it were looked up.
    AddFile("English", R"(<r><string name="FIVE">12345</string><string name="">x</string></r>)");
    AddFile("Arabic", R"(<r><string name="FIVE">١٢٣٤٥</string><string name="PLAY">العب</string></r>)");
    for (const ScalingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Load(c.language);
        RTLTextLabel& label = MakeRtlLabel(c.key, 40.0f);
        label.SetText(c.key);
        auto& rect = label.gameObject().AddComponent<engine::RectTransform>();
        // The starting width is one that no case expects, so it must be overwritten, while the
        // height of 70 must survive.
        rect.sizeDelta = {10.0f, 70.0f};
        auto& q = label.gameObject().AddComponent<QLocalization>();
        // Marks the empty label as manual so that it stays empty and gets 150. Looked up, it would
        // show "x" and be 168 wide.
        q._manualTranslation = std::string(c.key).empty();
        auto& scaling = label.gameObject().AddComponent<UITextScaling>();
        scaling._settings = c.settings;
        // The component works on the label, localiser and rectangle it is handed, so all three are
        // connected before the first frame.
        scaling._text.Reset(&label);
        scaling._qLocalization.Reset(&q);
        scaling._rect.Reset(&rect);
        Frame();
        EXPECT_FLOAT_EQ(rect.size().x, c.width);
        EXPECT_FLOAT_EQ(rect.size().y, 70.0f);
    }
}

TEST_F(LocalisedLabelsTest, TextScalingResizesAfterEveryLanguageLoad) {
    Load(GameLanguage::English);
    RTLTextLabel& label = MakeRtlLabel("LEVEL COMPLETE", 40.0f);
    auto& rect = label.gameObject().AddComponent<engine::RectTransform>();
    auto& q = label.gameObject().AddComponent<QLocalization>();
    auto& scaling = label.gameObject().AddComponent<UITextScaling>();
    scaling._text.Reset(&label);
    scaling._qLocalization.Reset(&q);
    scaling._rect.Reset(&rect);
    Frame();
    // No settings are given, so each character takes 18: 150 + 270 = 420.
    EXPECT_FLOAT_EQ(rect.size().x, 150.0f + 15 * 18.0f);  // "Level complete!"
    Load(GameLanguage::Arabic);
    EXPECT_FLOAT_EQ(rect.size().x, 150.0f + 15 * 18.0f);  // "اكتملت المرحلة!" is 15 letters too
    // The two languages gave equal widths, which would also pass if nothing had been resized. A
    // two-letter text settles it: 150 + 2 * 18 = 186.
    AddFile("Arabic", R"(<r><string name="LEVEL COMPLETE">تم</string></r>)");
    Load(GameLanguage::Arabic);
    EXPECT_FLOAT_EQ(rect.size().x, 150.0f + 2 * 18.0f);
}

}  // namespace
}  // namespace localisation_test
