// Little-endian binary writing and reading for the game's files, field by field, and the file
// operations around them: reading a whole file, and replacing a file without ever leaving a
// half-written one behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace marrowby {

// Writes little-endian values into a buffer of at most `limit` bytes; a write past the limit is
// refused and remembered.
class BinaryWriter {
  public:
    explicit BinaryWriter(size_t limit);

    void U8(uint8_t value);
    void U16(uint16_t value);
    void I32(int32_t value);
    void Bytes(std::span<const uint8_t> bytes);
    // A length byte followed by exactly `width` bytes (unused ones zero).
    void ShortText(std::string_view text, size_t width);

    bool Failed() const { return failed_; }
    const std::vector<uint8_t>& Data() const { return data_; }

  private:
    bool Room(size_t count);

    size_t limit_;
    bool failed_ = false;
    std::vector<uint8_t> data_;
};

// Reads little-endian values from a buffer. The first read past the end (or the first Fail) is
// remembered with its text; every read after that gives 0.
class BinaryReader {
  public:
    explicit BinaryReader(std::span<const uint8_t> data);

    uint8_t U8();
    uint16_t U16();
    int32_t I32();
    // A length byte and `width` bytes; a length above `width` is an error.
    std::string ShortText(size_t width);

    void Fail(std::string error);
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return data_.size() - position_; }

  private:
    bool Take(size_t count);

    std::span<const uint8_t> data_;
    size_t position_ = 0;
    std::string error_;
};

// The outcome of a file operation: empty Error means success.
struct FileResult {
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

// The system calls that writing a file goes through, one by one, so that a test can make any one
// of them fail (or stop everything there, as a crash would) and see that nothing is lost.
class FileSteps {
  public:
    virtual ~FileSteps() = default;
    // Makes a new file from a name ending in "XXXXXX" and opens it for writing.
    virtual int CreateTemporary(std::string& pattern);
    virtual long Write(int fd, const uint8_t* data, size_t count);
    virtual int MakeReadable(int fd);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const std::string& from, const std::string& to);
    // Makes the renames in a folder last.
    virtual int SyncFolder(const std::string& folder);
    virtual int Remove(const std::string& path);
};

// The real system calls.
FileSteps& SystemFileSteps();

// Reads a whole file of at most `limit` bytes.
FileResult ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes);
// Writes the bytes to a new file beside `path` and renames it over `path`, so the old file stays
// whole until the new one is complete.
FileResult ReplaceFile(const std::string& path, std::span<const uint8_t> bytes,
                       FileSteps& steps = SystemFileSteps());
// Writes the bytes into a new, complete file beside `path`; `temporary` receives its name. The
// caller renames it into place (CommitFile) or removes it.
FileResult WriteFileBeside(const std::string& path, std::span<const uint8_t> bytes,
                           std::string& temporary, FileSteps& steps = SystemFileSteps());
// Renames a complete file over `path` and makes the rename last.
FileResult CommitFile(const std::string& temporary, const std::string& path,
                      FileSteps& steps = SystemFileSteps());

}  // namespace marrowby
