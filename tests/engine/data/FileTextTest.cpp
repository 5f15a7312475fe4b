// Files are read whole only when they are regular files within their kind's
// limit: a wrong path never blocks, never fills the memory and is named.
#include "engine/data/FileText.h"
#include "engine/platform/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Engine::FileText;

namespace {

class FileTextTest : public testing::Test {
protected:
    // Gives back the full path, so that a call can be passed straight to Read. The length of the
    // text is what gets measured against the limit.
    std::filesystem::path Write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = folder.Path() / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test reads the file. Binary mode writes the bytes unchanged, which keeps the
        // size exact.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    Engine::TemporaryFolder folder;
};

} // namespace

TEST_F(FileTextTest, ReadsARegularFileWithinItsLimit)
{
    // Ten bytes against a limit of ten: the limit itself is still allowed. The eleven bytes of
    // big.txt in the next test are the first size refused.
    const FileText file = FileText::Read(Write("a.txt", "0123456789"), 10);
    EXPECT_TRUE(file.WasRead());
    EXPECT_EQ(file.Text, "0123456789");
    EXPECT_EQ(FileText::Read(Write("empty.txt", ""), 10).Text, "");
}

TEST_F(FileTextTest, RefusesWhatIsNoFileOrTooLargeByName)
{
    const std::filesystem::path pipe = folder.Path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Nobody writes to the pipe: opening or reading it would block for ever.
    const std::filesystem::path socketPath = folder.Path() / "socket";
    // The socket is here for the file that bind creates at its path. Nothing listens or connects.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy adds no terminator. The structure was zeroed above, and leaving out the last byte keeps
    // a zero at the end of the path.
    socketPath.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        std::filesystem::path Path;
        const char* Problem;
    };
    // All six paths exist, so the expected outcome is Refused and not Missing. The problem text
    // must tell the kinds apart, and a refused file must leave Text empty.
    const Case cases[] = {
        {"/dev/zero", "is a device, not a file"},   {"/dev/null", "is a device, not a file"},
        {pipe, "is a named pipe, not a file"},      {socketPath, "is a socket, not a file"},
        {folder.Path(), "is a folder, not a file"}, {Write("big.txt", "01234567890"), "is larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path.string());
        const FileText file = FileText::Read(c.Path, 10);
        EXPECT_EQ(file.Status, FileText::Outcome::Refused);
        EXPECT_NE(file.Problem.find(c.Problem), std::string::npos) << file.Problem;
        EXPECT_TRUE(file.Text.empty());
    }
    ::close(socket);
}

TEST_F(FileTextTest, TellsAMissingFileFromAnUnreadableOne)
{
    EXPECT_EQ(FileText::Read(folder.Path() / "missing.json", 10).Status, FileText::Outcome::Missing);
    // A missing parent folder counts as a missing file too, not as a failure to read.
    EXPECT_EQ(FileText::Read(folder.Path() / "no" / "such" / "folder.json", 10).Status, FileText::Outcome::Missing);
    // Root may read a file whatever its permission bits say, so the check would fail for that user
    // and is skipped.
    if (::geteuid() != 0) {
        const std::filesystem::path locked = Write("locked.json", "{}");
        std::filesystem::permissions(locked, std::filesystem::perms::none);
        const FileText file = FileText::Read(locked, 10);
        EXPECT_EQ(file.Status, FileText::Outcome::Refused);
        EXPECT_NE(file.Problem.find("cannot be read"), std::string::npos) << file.Problem;
    }
}
