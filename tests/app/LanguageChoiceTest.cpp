#include <gtest/gtest.h>

#include <fstream>

#include "app/LanguageChoice.h"
#include "framework/CProfile.h"
#include "support/TempFolder.h"

namespace {

constexpr auto ja = UiLanguage::Japanese;
constexpr auto en = UiLanguage::English;

struct ChoiceCase {
    const char* what;
    std::optional<UiLanguage> setting;
    LocaleEnvironment environment; // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    UiLanguage expected;
};

class LanguageChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, FollowsTheSettingThenTheEnvironmentAsGettextDoes) {
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(ChooseLanguage(c.setting, c.environment), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    testing::Values(
        ChoiceCase{"nothing set", {}, {}, ja},
        ChoiceCase{"LANG English", {}, {"", "", "", "en_US.UTF-8"}, en},
        ChoiceCase{"LANG bare language", {}, {"", "", "", "en"}, en},
        ChoiceCase{"LANG with modifier", {}, {"", "", "", "en_IE@euro"}, en},
        ChoiceCase{"LANG Japanese", {}, {"", "", "", "ja_JP.UTF-8"}, ja},
        ChoiceCase{"LANG untranslated", {}, {"", "", "", "de_DE.UTF-8"}, ja},
        ChoiceCase{"LANG C", {}, {"", "", "", "C"}, ja},
        ChoiceCase{"LANG C.UTF-8", {}, {"", "", "", "C.UTF-8"}, ja},
        ChoiceCase{"LANG POSIX", {}, {"", "", "", "POSIX"}, ja},
        ChoiceCase{"LANG names no language", {}, {"", "", "", "english"}, ja},
        ChoiceCase{"LC_MESSAGES alone", {}, {"", "", "en_GB.UTF-8", ""}, en},
        ChoiceCase{"LC_MESSAGES over LANG", {}, {"", "", "en_GB.UTF-8", "ja_JP.UTF-8"}, en},
        ChoiceCase{"LC_MESSAGES Japanese over LANG", {}, {"", "", "ja_JP.UTF-8", "en_US"}, ja},
        ChoiceCase{"LC_ALL alone", {}, {"", "en_US.UTF-8", "", ""}, en},
        ChoiceCase{"LC_ALL over the rest", {}, {"", "ja_JP.UTF-8", "en_GB", "en_US"}, ja},
        ChoiceCase{"LC_ALL C over an English LANG", {}, {"", "C", "", "en_US.UTF-8"}, ja},
        ChoiceCase{"LANGUAGE alone: no locale", {}, {"en", "", "", ""}, ja},
        ChoiceCase{"LANGUAGE under a C locale", {}, {"en", "", "", "C.UTF-8"}, ja},
        ChoiceCase{"LANGUAGE under a POSIX LC_ALL", {}, {"en", "POSIX", "", "ja_JP"}, ja},
        ChoiceCase{"LANGUAGE over a Japanese locale", {}, {"en_GB", "", "", "ja_JP.UTF-8"}, en},
        ChoiceCase{"LANGUAGE Japanese over English", {}, {"ja", "en_US.UTF-8", "", ""}, ja},
        ChoiceCase{"LANGUAGE first language kept", {}, {"ja:en", "", "", "en_US"}, ja},
        ChoiceCase{"LANGUAGE skips untranslated", {}, {"fr:de:en_GB", "", "", "ja_JP"}, en},
        ChoiceCase{"LANGUAGE empty entries", {}, {"::en", "", "", "de_DE"}, en},
        ChoiceCase{"LANGUAGE all untranslated", {}, {"fr:de", "", "", "en_US"}, ja},
        ChoiceCase{"setting English, no locale", en, {}, en},
        ChoiceCase{"setting English over a C locale", en, {"", "C", "", ""}, en},
        ChoiceCase{"setting English over Japanese", en, {"ja", "ja_JP", "ja_JP", "ja_JP"}, en},
        ChoiceCase{"setting Japanese over English", ja, {"en", "en_US", "en_US", "en_US"}, ja}),
    [](const testing::TestParamInfo<ChoiceCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

struct SettingCase {
    const char* value;
    std::optional<UiLanguage> expected;
};

class LanguageSettingRead : public testing::TestWithParam<SettingCase> {};

TEST_P(LanguageSettingRead, TakesJaOrEnInAnyCaseAndIgnoresAnythingElse) {
    TempFolder folder;
    std::ofstream(folder / "Vexmor.ini") << "[Vexmor]\nLanguage=" << GetParam().value << "\n";
    EXPECT_EQ(ReadLanguageSetting(CProfile(folder / "Vexmor.ini")), GetParam().expected)
        << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Values, LanguageSettingRead,
                         testing::Values(SettingCase{"en", en}, SettingCase{"EN", en},
                                         SettingCase{"ja", ja}, SettingCase{"Ja", ja},
                                         SettingCase{"", std::nullopt},
                                         SettingCase{"english", std::nullopt},
                                         SettingCase{"de", std::nullopt}));

TEST(LanguageSetting, MissingFileGivesNoSetting) {
    TempFolder folder;
    EXPECT_EQ(ReadLanguageSetting(CProfile(folder / "Vexmor.ini")), std::nullopt);
}

TEST(LanguageSetting, WritingChangesOnlyItsOwnKey) {
    TempFolder folder;
    const std::string path = folder / "Vexmor.ini";
    std::ofstream(path) << "[Recent File List]\nFile1=/a.vxm\n[Vexmor]\nBackColor=0\n";
    CProfile settings(path);
    ASSERT_TRUE(WriteLanguageSetting(settings, en));
    EXPECT_EQ(ReadText(path),
              "[Recent File List]\nFile1=/a.vxm\n[Vexmor]\nBackColor=0\nLanguage=en\n");
    ASSERT_TRUE(WriteLanguageSetting(settings, ja));
    EXPECT_EQ(ReadLanguageSetting(settings), ja);
}

} // namespace
