// The language switcher: one button per shipped language file, and a switch that re-translates
// every live label at once, Arabic included.
#include <filesystem>
#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/store/ResourceStore.h"
#include "engine/text/FontAsset.h"
#include "engine/ui/Text.h"
#include "game/cheats/CheatChangeLanguageWindow.h"
#include "game/cheats/CheatLanguageButton.h"
#include "game/cheats/CheatLocalization.h"
#include "game/cheats/Cheats.h"
#include "game/cheats/CheatsFactory.h"
#include "game/cheats/CheatsWindow.h"
#include "game/localisation/GameLanguage.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/QLocalization.h"
#include "tests/support/TempFolder.h"
#include "tests/unit/cheats/CheatsFixture.h"

namespace {

using game::cheats::CheatChangeLanguageWindow;
using game::cheats::CheatLanguageButton;
using Localisationw::Scripts::GameLanguage;
using Localisationw::Scripts::Localisation;

class CheatLanguageTest : public cheats_testing::CheatsFixture {
protected:
    static std::vector<std::string> ShownLanguages() {
        std::vector<std::string> names;
        for (auto* button : engine::Runtime::Get().FindAll<CheatLanguageButton>())
            names.push_back(button->HeaderText->text());
        return names;
    }
};

TEST_F(CheatLanguageTest, OnlyFilesNamedAfterALanguageCount) {
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "Loki");
    for (const char* file : {"English.xml", "Arabic.xml", "README.md", "Klingon.xml", "english.xml", "Notes.txt"})
        std::ofstream(folder.path() / "Loki" / file) << "<xml/>";
    engine::ResourceStore::SetRoots({folder.path()});
    game::cheats::CheatLocalization languages;
    EXPECT_EQ(languages.Languages, (std::vector<std::string>{"Arabic", "English"}));
}

TEST_F(CheatLanguageTest, TheWindowListsExactlyTheShippedLanguageFiles) {
    std::vector<std::string> shipped;
    for (const auto& entry : engine::ResourceStore::List("Loki"))
        if (entry.fileName.ends_with(".xml")) shipped.push_back(entry.name);
    ASSERT_GE(shipped.size(), 8u);
    Load("Game");
    Click("CheatsLanguageButton");
    EXPECT_EQ(ShownLanguages(), shipped);
    EXPECT_NE(Find("LanguageArabic"), nullptr);
}

// The switcher is the level's, but it works wherever the panel is: over the main menu, whose
// labels all re-translate on a language load, every visible label must change at once.
TEST_F(CheatLanguageTest, ChoosingArabicReTranslatesEveryLabelAndClosesTheWindows) {
    Load("MainMenu");
    auto labels = engine::Runtime::Get().FindAll<Localisationw::Scripts::QLocalization>();
    ASSERT_GT(labels.size(), 5u);
    Click("OpenCheatsButton");
    engine::Ref<game::cheats::CheatsWindow> cheatWindow(engine::FindFirstObjectOfType<game::cheats::CheatsWindow>());
    ASSERT_TRUE(cheatWindow);
    game::cheats::Cheats::Instance()->CheatsFactory()->CreateChangeLanguageWindow();
    game::cheats::Cheats::Instance()->CheatsFactory()->CreateChangeLanguageWindow();
    Frames();
    ASSERT_EQ(engine::Runtime::Get().FindAll<CheatChangeLanguageWindow>().size(), 2u);

    // The finger going down switches: it need not lift over the button.
    PointerDown(*Find("LanguageArabic")->GetComponent<CheatLanguageButton>());
    Frames();
    EXPECT_EQ(Localisation::CurrentLanguage, GameLanguage::Arabic);
    EXPECT_EQ(Localisation::LoadedResourceName(), "Loki/Arabic");
    const auto arabicFont = engine::FontLibrary::Load(engine::FontLibrary::kArabicFont);
    int checked = 0;
    for (auto* label : labels) {
        if (label->_manualTranslation || !label->label()) continue;
        EXPECT_EQ(label->label()->text(), Localisation::GetString(label->key())) << label->gameObject().name();
        EXPECT_EQ(label->label()->font(), arabicFont) << label->gameObject().name();
        ++checked;
    }
    EXPECT_GT(checked, 5);
    EXPECT_NE(Localisation::GetString("PLAY"), "PLAY") << "the Arabic words, not the keys";
    EXPECT_FALSE(cheatWindow) << "an open cheat window closes with the switch";
    EXPECT_EQ(engine::Runtime::Get().FindAll<CheatChangeLanguageWindow>().size(), 1u)
        << "only the chosen window closes";
}

}  // namespace
