#include "Support/MediaMaker.h"

#include "App/Configuration.h"

#include "Core/FileSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace Korvex::App
{
namespace
{

class ConfigurationTest : public testing::Test
{
protected:
    Configuration Load(std::string const& text, std::map<std::string, std::string> const& variables = {})
    {
        return LoadConfiguration(m_folder.Write("korvex.conf", text),
                                 [&](std::string const& name) -> std::optional<std::string>
                                 {
                                     auto const found = variables.find(name);
                                     if (found == variables.end())
                                         return std::nullopt;
                                     return found->second;
                                 });
    }

    static bool IsVersion1(Configuration const& configuration, bool defaultValue = false)
    {
        return CustomizationManager(configuration)
            .GetFeatureSettings()
            ->QueryBool("USE_OPENSUBTITLES_VER_1", defaultValue);
    }

    Testing::TemporaryFolder const m_folder;
    ioPath const m_file = m_folder / "korvex.conf";
};

TEST_F(ConfigurationTest, AnApiKeyTurnsTheNewServiceOnUnlessTheFileSaysNo)
{
    EXPECT_FALSE(IsVersion1(Load("")));
    EXPECT_TRUE(IsVersion1(Load(""), true)) << "what the deployment does not mention keeps the caller's default";
    EXPECT_TRUE(IsVersion1(Load("[opensubtitles]\napi_key = k\n")));
    EXPECT_TRUE(IsVersion1(Load("", {{"KORVEX_OPENSUBTITLES_API_KEY", "k"}})));
    EXPECT_FALSE(IsVersion1(Load("[opensubtitles]\napi_key=k\n[features]\nUSE_OPENSUBTITLES_VER_1 = false\n"), true));
}

TEST_F(ConfigurationTest, ValuesStayAsTheyStand)
{
    Configuration const configuration =
        Load("\xEF\xBB\xBF; notes\r\n[opensubtitles]\r\napi_key = "
             "a,b;c\\d%20e==\r\nurl=\"https://u:secret@x.example/api/v1/\"\r\n"
             "legacy_url = https://old.example/a,b\r\ntimeout=3600\r\njson_body = Yes\r\n",
             {{"KORVEX_OPENSUBTITLES_LEGACY_URL", "http://127.0.0.1:8/\xC3\xA9"}});

    EXPECT_EQ(configuration.openSubtitlesApiKey, "a,b;c\\d%20e==");
    EXPECT_EQ(configuration.openSubtitlesUrl, "https://u:secret@x.example/api/v1");
    EXPECT_EQ(configuration.openSubtitlesLegacyUrl, "http://127.0.0.1:8/\xC3\xA9") << "the environment's";
    EXPECT_EQ(configuration.openSubtitlesTimeout, std::chrono::seconds(3600));
    EXPECT_TRUE(configuration.isOpenSubtitlesBodyJson);
    EXPECT_THAT(configuration.problems, testing::IsEmpty());
}

TEST_F(ConfigurationTest, WhatIsShownTellsSourcesAndNoSecrets)
{
    Configuration const configuration =
        Load("[opensubtitles]\nurl = https://u:secret@x.example/v\napi_key = 0123456789abcdef\ntimeout = 5\n",
             {{"KORVEX_OPENSUBTITLES_TIMEOUT", "7"}, {"KORVEX_OPENSUBTITLES_API_KEY", ""}});

    std::vector<std::string> shown;
    for (ConfiguredValue const& value : configuration.values)
        shown.push_back(value.name + "|" + value.text + "|" + std::to_string(static_cast<int>(value.source)));
    EXPECT_THAT(shown, testing::ElementsAre("opensubtitles/url|https://u@x.example/v|1",
                                            "opensubtitles/api_key|********cdef|1",
                                            "opensubtitles/legacy_url|https://rest.opensubtitles.org|0",
                                            "opensubtitles/timeout|7|2", "opensubtitles/json_body|false|0"));
    EXPECT_EQ(Load("[opensubtitles]\napi_key = 0123456789abcde\n").values[1].text, "********");
}

struct Nonsense
{
    std::string line; ///< of the section [opensubtitles]
    std::string sentence;
};

TEST_F(ConfigurationTest, NonsenseIsReportedAndNotUsed)
{
    std::vector<Nonsense> const lines{
        {"url = ftp://x.example", "no web address"},
        {"url = https://", "no web address"},
        {"legacy_url = rest.example.org", "no web address"},
        {"url = https://x.example/?key=k", "no web address"},
        {"timeout = 0", "from 1 to 3600"},
        {"timeout = 3601", "from 1 to 3600"},
        {"timeout = 30 s", "from 1 to 3600"},
        {"json_body = maybe", "neither true nor false"},
        {"api_key = hush\xC3\xA9hush", "no API key has"},
        {"api_key = hush hush", "no API key has"},
        {"apikey = hush", "check the spelling"},
        {"api_key hush", "neither a section"},
        {"[features]\nUSE_OPENSUBTITLES_VER_1 = hush", "neither true nor false"},
        {"[features]\nUSE_OPENSUBTITLES_VER_1 = true", "no API key is set"},
    };
    Configuration const defaults;
    for (Nonsense const& nonsense : lines)
    {
        Configuration const configuration = Load("[opensubtitles]\n" + nonsense.line + "\n");
        ASSERT_EQ(configuration.problems.size(), 1U) << nonsense.line;
        EXPECT_THAT(configuration.problems.front(),
                    testing::AllOf(testing::HasSubstr(nonsense.sentence), testing::HasSubstr(m_file.utf8string()),
                                   testing::Not(testing::HasSubstr("hush"))));
        EXPECT_EQ(configuration.openSubtitlesTimeout, defaults.openSubtitlesTimeout);
        EXPECT_EQ(configuration.openSubtitlesApiKey, "");
        for (ConfiguredValue const& value : configuration.values)
            EXPECT_TRUE(value.source == ConfigurationSource::Default || value.variable.empty() || value.text.empty())
                << value.name;
        EXPECT_EQ(configuration.openSubtitlesUrl.empty(), nonsense.line.rfind("url", 0) == 0) << nonsense.line;
    }
    EXPECT_THAT(Load("", {{"KORVEX_OPENSUBTITLES_TIMEOUT", "soon"}}).problems,
                testing::ElementsAre(testing::HasSubstr("KORVEX_OPENSUBTITLES_TIMEOUT")));
}

TEST_F(ConfigurationTest, AFileThatCannotBeReadIsAProblemAMissingOneIsNot)
{
    auto const nothing = [](std::string const&) { return std::optional<std::string>(); };
    auto const named = [this](std::string const& name)
    { return name == "KORVEX_CONFIG" ? std::optional<std::string>(m_file.utf8string()) : std::nullopt; };

    EXPECT_THAT(LoadConfiguration(m_file, nothing).problems, testing::IsEmpty());
    EXPECT_THAT(LoadConfiguration(m_file, named).problems, testing::ElementsAre(testing::HasSubstr("does not exist")));
    EXPECT_THAT(LoadConfiguration(m_folder.Path(), nothing).problems,
                testing::ElementsAre(testing::HasSubstr("a folder")));
}

TEST_F(ConfigurationTest, StoringAnApiKeyLeavesTheRestOfTheFileAlone)
{
    struct Case
    {
        std::string before;
        std::string key;
        std::string after;
    };
    std::string const others = "; mine\n[features]\nX = true\n";
    Case const cases[] = {
        {"", "abc", "[opensubtitles]\napi_key = abc\n"},
        {others, "abc", others + "\n[opensubtitles]\napi_key = abc\n"},
        {"[opensubtitles]\nunknown=  1 ; kept\n  api_key=old\n" + others, "a=b;c",
         "[opensubtitles]\nunknown=  1 ; kept\napi_key = a=b;c\n" + others},
        {"[opensubtitles]\r\n# none yet", "abc", "[opensubtitles]\r\napi_key = abc\r\n# none yet"},
        {"\xEF\xBB\xBF[opensubtitles]", "\"abc\"", "\xEF\xBB\xBF[opensubtitles]\napi_key = \"\"abc\"\"\n"},
        {"[opensubtitles]\napi_key=1\n[x]\napi_key=3\n[opensubtitles]\napi_key=2\n", "abc",
         "[opensubtitles]\napi_key=1\n[x]\napi_key=3\n[opensubtitles]\napi_key = abc\n"},
        {"[opensubtitles]\napi_key=1\n[x]\napi_key=3\n[opensubtitles]\napi_key=2\ntimeout = 5\n", "",
         "[opensubtitles]\n[x]\napi_key=3\n[opensubtitles]\ntimeout = 5\n"},
    };
    for (Case const& each : cases)
    {
        Load(each.before);
        EXPECT_EQ(StoreApiKey(m_file, each.key), Core::SUCCESS);
        auto const after = Core::ReadFile(m_file, 1000);
        ASSERT_TRUE(after);
        EXPECT_EQ(*after, each.after);
        EXPECT_EQ(Load(*after).openSubtitlesApiKey, each.key);
    }
}

TEST_F(ConfigurationTest, AStoredApiKeyIsItsUsersAlone)
{
    ioPath const fresh = m_folder / "new/korvex.conf";
    ASSERT_EQ(StoreApiKey(fresh, "abc"), Core::SUCCESS);
    ioPath const real = m_folder.Write("real.conf", "; shared\n");
    QString const link = QString::fromStdString(m_file.utf8string());
    ASSERT_TRUE(QFile::link(QString::fromStdString(real.utf8string()), link));
    ASSERT_EQ(StoreApiKey(m_file, "abc"), Core::SUCCESS);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    for (ioPath const& file : {fresh, real})
        EXPECT_EQ(QFileInfo(QString::fromStdString(file.utf8string())).permissions() &
                      (QFile::ReadGroup | QFile::ReadOther),
                  QFile::Permissions());

    // What cannot be read is not replaced.
    ioPath const large = m_folder.Write("large.conf", std::string(2 << 20, ';'));
    EXPECT_NE(StoreApiKey(large, "abc"), Core::SUCCESS);
    EXPECT_EQ(Core::FindFileStamp(large)->size, std::uintmax_t{2} << 20);
}

} // namespace
} // namespace Korvex::App
