/*
 * Checks file storage against real folders: replacing files whole, setting damaged ones aside,
 * reading and writing XML and JSON, and finding the data folder. The fixture's TestServices
 * supplies the folder that Path builds on, and each test gets a new fixture. Three outcomes of a
 * read are kept apart throughout: a missing file is an empty or false result, a file system
 * problem throws FileError, and bad content throws FileFormatError with its line and column.
 */
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FileError.h"
#include "engine/platform/JsonFile.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/TestServices.h"
#include "engine/platform/XmlFile.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

using Engine::AtomicFile;
using Engine::DateTime;
using Engine::FileError;
using Engine::FileFormatError;
using Engine::JsonFile;
using Engine::XmlFile;

namespace {

class FilesTest : public testing::Test {
protected:
    std::filesystem::path Path(const char* name) const { return services.DataPath() / name; }

    // Counts files and folders directly inside the data folder without descending, so a temporary
    // file left behind raises the number.
    size_t EntryCount() const
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(services.DataPath()),
                                                 std::filesystem::directory_iterator()));
    }

    // The reason a parse failed, with where it was.
    template <class Parse>
    static FileFormatError Failure(Parse parse)
    {
        // Only format errors are caught. Any other exception leaves this function and fails the
        // test by itself.
        try {
            parse();
        } catch (const FileFormatError& error) {
            return error;
        }
        // ADD_FAILURE records the failure without returning, which a function with a result needs;
        // FAIL would try to return nothing. The value below only satisfies the return type.
        ADD_FAILURE() << "no format error";
        return FileFormatError("none", 0, 0, "none");
    }

    Engine::TestServices services;
};

} // namespace

TEST_F(FilesTest, WritingReplacesTheWholeFileAndLeavesNoTemporary)
{
    // The first text is longer on purpose: writing over it in place without truncating would leave
    // its tail after "short".
    AtomicFile::Write(Path("board.xml"), "a much longer first version of the file");
    AtomicFile::Write(Path("board.xml"), "short");
    EXPECT_EQ(AtomicFile::Read(Path("board.xml")), "short");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FilesTest, WritingCreatesMissingFolders)
{
    const auto nested = services.DataPath() / "a" / "b" / "file.json";
    // Neither a nor b exists yet, so the write has to create both levels.
    AtomicFile::Write(nested, "{}");
    EXPECT_EQ(AtomicFile::Read(nested), "{}");
}

TEST_F(FilesTest, AFailedWriteKeepsThePreviousFile)
{
    AtomicFile::Write(Path("keep.xml"), "old");
    // The temporary file cannot be renamed over a folder.
    std::filesystem::create_directory(Path("folder.xml"));
    EXPECT_THROW(AtomicFile::Write(Path("folder.xml"), "new"), FileError);
    EXPECT_EQ(AtomicFile::Read(Path("keep.xml")), "old");
    // The two entries are keep.xml and folder.xml, so the failed write must have removed its
    // temporary file too.
    EXPECT_EQ(EntryCount(), 2u);
    // A folder in the way of the parent.
    EXPECT_THROW(AtomicFile::Write(Path("keep.xml") / "child", "x"), FileError);
}

TEST_F(FilesTest, ReadingTellsMissingFromUnreadable)
{
    // A missing file gives an empty result, whereas the folder below exists but cannot be read and
    // therefore throws.
    EXPECT_FALSE(AtomicFile::Read(Path("missing.xml")));
    std::filesystem::create_directory(Path("folder"));
    try {
        AtomicFile::Read(Path("folder"));
        FAIL() << "a folder was read as a file";
    } catch (const FileError& error) {
        // The path is available as a value and also appears in the message, so a log line alone is
        // enough to find the file.
        EXPECT_EQ(error.Path(), Path("folder"));
        EXPECT_NE(std::string(error.what()).find("folder"), std::string::npos);
    }
}

TEST_F(FilesTest, MovingAsideKeepsEveryDamagedCopy)
{
    Engine::LogCapture log;
    AtomicFile::Write(Path("x.xml"), "first");
    // The same name is set aside twice in quick succession. The second move needs a different
    // target, or it would overwrite the first damaged copy.
    const auto firstAside = AtomicFile::MoveAside(Path("x.xml"), "bad root");
    AtomicFile::Write(Path("x.xml"), "second");
    const auto secondAside = AtomicFile::MoveAside(Path("x.xml"), "bad root");
    EXPECT_NE(firstAside, secondAside);
    EXPECT_TRUE(firstAside.filename().string().starts_with("x.xml.corrupt-"));
    EXPECT_EQ(AtomicFile::Read(firstAside), "first");
    EXPECT_EQ(AtomicFile::Read(secondAside), "second");
    // The file is moved rather than copied, so the next read finds it missing instead of damaged.
    EXPECT_FALSE(std::filesystem::exists(Path("x.xml")));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "bad root"));
    // Having nothing to move gives an empty path and one logged error, with no exception.
    EXPECT_TRUE(AtomicFile::MoveAside(Path("never.xml"), "gone").empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST_F(FilesTest, XmlFilesCarryTheDeclarationAndBothSchemaNamespaces)
{
    pugi::xml_document document;
    pugi::xml_node root = XmlFile::AddRoot(document, "WatchAdsDateTime");
    // 5000000 ticks are half a second, written as ".5" without trailing zeros, and 180 minutes
    // become "+03:00".
    XmlFile::AppendDateTime(root, "GemsAdsTime", DateTime::FromParts(2024, 3, 5, 14, 3, 21, 180, 5000000));
    const std::string text = XmlFile::ToText(document);
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<WatchAdsDateTime "));
    EXPECT_NE(text.find(R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")"), std::string::npos);
    EXPECT_NE(text.find(R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema")"), std::string::npos);
    EXPECT_NE(text.find("<GemsAdsTime>2024-03-05T14:03:21.5+03:00</GemsAdsTime>"), std::string::npos);
    // The search starts after the first character to skip the declaration at the very start, so
    // any hit would be a second one.
    EXPECT_EQ(text.find("<?xml", 1), std::string::npos);
}

TEST_F(FilesTest, XmlRoundTripsThroughAFile)
{
    services.Clock().Set(DateTime::FromParts(2026, 1, 1, 0, 0, 0, 180));
    pugi::xml_document written;
    pugi::xml_node root = XmlFile::AddRoot(written, "ArrayOfDailyQuest");
    pugi::xml_node quest = root.append_child("DailyQuest");
    XmlFile::SetType(quest, "MakeFragsQuest");
    // The ampersand and angle brackets must be escaped when written and restored when read, or the
    // file would not parse.
    quest.append_child("Name").text() = "Frags & <friends>";
    XmlFile::AppendDateTime(quest, "StartTime", DateTime::FromParts(2024, 3, 5, 14, 3, 21, 180, 5000000));
    XmlFile::Write(Path("CurrentDailyQuests.xml"), written);

    pugi::xml_document read;
    // ASSERT stops the test here, as the checks below would only report missing nodes.
    ASSERT_TRUE(XmlFile::Read(Path("CurrentDailyQuests.xml"), read));
    const pugi::xml_node readQuest = read.child("ArrayOfDailyQuest").child("DailyQuest");
    EXPECT_EQ(XmlFile::TypeOf(readQuest), "MakeFragsQuest");
    EXPECT_STREQ(readQuest.child("Name").text().get(), "Frags & <friends>");
    // This compares instants, so it proves that the offset and the half second were both taken
    // into account, not that the offset itself was kept.
    EXPECT_EQ(XmlFile::ReadDateTime(readQuest.child("StartTime")),
              DateTime::FromParts(2024, 3, 5, 14, 3, 21, 180, 5000000));
    EXPECT_FALSE(XmlFile::ReadDateTime(readQuest.child("Missing")));
    // The element exists but its text is no date. That gives an empty result, just like the absent
    // element above.
    EXPECT_FALSE(XmlFile::ReadDateTime(readQuest.child("Name")));
}

TEST_F(FilesTest, MissingXmlIsNoError)
{
    pugi::xml_document document;
    EXPECT_FALSE(XmlFile::Read(Path("DailyKills.xml"), document));
}

TEST_F(FilesTest, MalformedXmlNamesFileLineAndColumn)
{
    AtomicFile::Write(Path("DailyKills.xml"), "<?xml version=\"1.0\"?>\n<Leaderboard>\n  <Places></Place>\n");
    pugi::xml_document document;
    const FileFormatError error = Failure([&] { XmlFile::Read(Path("DailyKills.xml"), document); });
    EXPECT_EQ(error.Line(), 3);
    EXPECT_GT(error.Column(), 1);
    const std::string message = error.what();
    EXPECT_NE(message.find("DailyKills.xml, line 3, column"), std::string::npos) << message;
    EXPECT_NE(message.find("end tag"), std::string::npos) << message;
}

TEST_F(FilesTest, TruncatedXmlIsAnError)
{
    // Both elements are left open, as in a file that was cut off while being written.
    AtomicFile::Write(Path("Board.xml"), "<?xml version=\"1.0\"?>\n<Leaderboard><LeaderboardPlaces>");
    pugi::xml_document document;
    EXPECT_THROW(XmlFile::Read(Path("Board.xml"), document), FileFormatError);
    // Empty text is an error, unlike a missing file, because it has no root element.
    EXPECT_THROW(XmlFile::Parse("", "empty", document), FileFormatError);
}

TEST_F(FilesTest, JsonRoundTripsThroughAFile)
{
    // In this notation the outer pairs form an object, while the two plain strings under Names
    // form an array.
    const nlohmann::json value = {{"Reward", "RewardCoins"}, {"Amount", 100}, {"Names", {"Bob", "Mabel"}}};
    JsonFile::Write(Path("rewards.json"), value);
    EXPECT_EQ(JsonFile::Read(Path("rewards.json")), value);
    EXPECT_FALSE(JsonFile::Read(Path("missing.json")));
}

TEST_F(FilesTest, MalformedJsonNamesSourceLineAndColumn)
{
    struct Case {
        const char* text;
        int line;
        int column;
    };
    // Where the parser stopped: the character that could not continue the text.
    for (const Case& c : {Case{"{\n  \"a\": 1,\n  \"b\": tru\n}", 3, 11}, Case{"[1, 2", 1, 6}, Case{"", 1, 1},
                          Case{"{\"a\": 1} x", 1, 10}}) {
        const FileFormatError error = Failure([&] { JsonFile::Parse(c.text, "CRI"); });
        EXPECT_EQ(error.Line(), c.line) << c.text;
        // Columns count from 1. In the first case "tru" fills columns 8 to 10, so the line break
        // at 11 is what stops the parser. "[1, 2" has five characters and fails at its end, column
        // 6. In the last case the complete object ends at column 8 and the stray x is at 10.
        EXPECT_EQ(error.Column(), c.column) << c.text << " " << error.what();
        EXPECT_TRUE(std::string(error.what()).starts_with("CRI, line ")) << error.what();
    }
}

TEST_F(FilesTest, JsonTextWithBrokenUtf8IsStillWritten)
{
    // The byte 0xFF cannot occur in UTF-8, and the JSON library by default throws on it when
    // writing. Here it becomes the replacement character U+FFFD, the three bytes EF BF BD, so one
    // bad name does not block the whole file.
    const nlohmann::json value = std::string("bad \xff byte");
    EXPECT_EQ(JsonFile::ToText(value, -1), "\"bad \xEF\xBF\xBD byte\"");
}

TEST(DataFolderTest, FollowsXdgDataHomeThenHome)
{
    struct Case {
        std::map<std::string, std::string> environment;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME counts as unset, so both cases fall back to the folder
    // under HOME.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/thicket"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/thicket"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/thicket"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/p"}}, "/home/p/.local/share/thicket"},
    };
    for (const Case& c : cases) {
        // The environment is passed in as a lookup function that returns null for an unset name,
        // as getenv does. The cases therefore leave the variables of the process untouched.
        const auto path = Engine::DataFolder::DefaultPath([&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(path, c.expected);
    }
    // With no variable set the result must still be absolute, so that it does not depend on the
    // working directory.
    const auto withoutHome = Engine::DataFolder::DefaultPath([](const char*) -> const char* { return nullptr; });
    EXPECT_EQ(withoutHome.filename(), "thicket");
    EXPECT_TRUE(withoutHome.is_absolute());
}

TEST(DataFolderTest, IsCreatedWhenAFileIsAskedFor)
{
    Engine::TemporaryFolder temporary;
    const Engine::DataFolder folder(temporary.Path() / "nested" / "thicket");
    // Constructing the object creates nothing. The call to File below creates the folder together
    // with its missing parent.
    EXPECT_FALSE(std::filesystem::exists(folder.Path()));
    EXPECT_EQ(folder.File("prefs.sqlite"), temporary.Path() / "nested" / "thicket" / "prefs.sqlite");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    // The unnamed stream closes at the end of this line, leaving an ordinary file where the next
    // line needs a folder.
    std::ofstream(temporary.Path() / "file") << "x";
    EXPECT_THROW(Engine::DataFolder(temporary.Path() / "file" / "sub").File("a"), FileError);
}

TEST_F(FilesTest, XmlWithAByteOrderMarkReads)
{
    pugi::xml_document document;
    // The three leading bytes are the UTF-8 byte order mark, which must be skipped before the
    // declaration.
    XmlFile::Parse("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><Leaderboard/>", "bom.xml", document);
    EXPECT_TRUE(document.child("Leaderboard"));
}

TEST_F(FilesTest, HostileStoredFilesAreFormatErrorsNamingTheFile)
{
    std::string deepXml = "<?xml version=\"1.0\"?>\n";
    for (int i = 0; i < 20000; ++i) {
        deepXml += "<a>";
    }
    // The elements are all closed again, so the text is well formed and depth is the only reason
    // to refuse it.
    for (int i = 0; i < 20000; ++i) {
        deepXml += "</a>";
    }
    struct Case {
        std::string Text;
        bool Xml;
        const char* Expected;
    };
    // The columns mark where the limit is crossed. One hundred "<a>" take 300 characters, so the
    // name of the 101st element is at column 302. In the JSON the object is level 1 and its
    // brackets start at column 9, so the bracket at 108 opens level 101. 1e999 exceeds the largest
    // double, about 1.8e308, and its number starts at column 12.
    const Case cases[] = {
        {deepXml, true, "Board.xml, line 2, column 302: elements nested deeper than 100 levels"},
        {"{\"CRI\": " + std::string(30000, '[') + std::string(30000, ']') + "}", false,
         "Board.xml, line 1, column 108: lists and objects nested deeper than 100 levels"},
        {R"({"Amount": 1e999})", false, "Board.xml, line 1, column 12: field \"Amount\": number overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected);
        AtomicFile::Write(Path("Board.xml"), c.Text);
        pugi::xml_document document;
        const FileFormatError error = Failure([&] {
            if (c.Xml) {
                XmlFile::Read(Path("Board.xml"), document);
            } else {
                JsonFile::Read(Path("Board.xml"));
            }
        });
        EXPECT_NE(std::string(error.what()).find(c.Expected), std::string::npos) << error.what();
    }
}

TEST_F(FilesTest, SpecialFilesAreRefusedByName)
{
    try {
        // This device never reaches an end of file, so it has to be refused before any attempt to
        // read it whole.
        AtomicFile::Read("/dev/zero");
        FAIL() << "a device was read as a file";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), "/dev/zero: is a device, not a file");
    }
    AtomicFile::Write(Path("big.json"), std::string(2048, ' '));
    // The limit is inclusive: 2048 bytes are refused at 1024 and accepted at exactly 2048.
    EXPECT_THROW(AtomicFile::Read(Path("big.json"), 1024), FileError);
    EXPECT_TRUE(AtomicFile::Read(Path("big.json"), 2048));
}
