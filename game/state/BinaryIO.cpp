// Little-endian binary writing and reading for the game's files, and the file operations around
// them.
#include "game/state/BinaryIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace marrowby {

// The reserve is capped at 1 MiB, so a large limit does not allocate its whole size up front; the
// buffer still grows up to `limit` as writes arrive.
BinaryWriter::BinaryWriter(size_t limit) : limit_(limit) {
    data_.reserve(std::min<size_t>(limit, 1 << 20));
}

// The refusal is sticky: once one write is refused, every later write is refused too, even a
// smaller one that would fit, so Data never holds a record with a hole in it.
bool BinaryWriter::Room(size_t count) {
    if (failed_ || data_.size() + count > limit_) failed_ = true;
    return !failed_;
}

void BinaryWriter::U8(uint8_t value) {
    if (Room(1)) data_.push_back(value);
}

void BinaryWriter::U16(uint16_t value) {
    if (!Room(2)) return;
    data_.push_back(static_cast<uint8_t>(value));
    data_.push_back(static_cast<uint8_t>(value >> 8));
}

void BinaryWriter::I32(int32_t value) {
    if (!Room(4)) return;
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        data_.push_back(static_cast<uint8_t>(bits >> shift));
}

void BinaryWriter::Bytes(std::span<const uint8_t> bytes) {
    if (Room(bytes.size())) data_.insert(data_.end(), bytes.begin(), bytes.end());
}

void BinaryWriter::ShortText(std::string_view text, size_t width) {
    // Room is asked for the full 1 + width bytes even for a short text, so the field always takes
    // the same size; for example "abc" at width 5 gives 03 'a' 'b' 'c' 00 00.
    if (!Room(1 + width)) return;
    // The length is also capped at 255 so that it fits the single length byte.
    const size_t length = std::min({text.size(), width, size_t{255}});
    data_.push_back(static_cast<uint8_t>(length));
    data_.insert(data_.end(), text.begin(), text.begin() + length);
    data_.insert(data_.end(), width - length, 0);
}

BinaryReader::BinaryReader(std::span<const uint8_t> data) : data_(data) {}

// Take only checks; the caller advances position_. After the first failure, every read returns 0
// or an empty text.
bool BinaryReader::Take(size_t count) {
    if (!Ok()) return false;
    if (count > Remaining()) {
        Fail("the file ends early, at byte " + std::to_string(data_.size()));
        return false;
    }
    return true;
}

void BinaryReader::Fail(std::string error) {
    if (error_.empty()) error_ = std::move(error);
}

uint8_t BinaryReader::U8() {
    if (!Take(1)) return 0;
    return data_[position_++];
}

uint16_t BinaryReader::U16() {
    if (!Take(2)) return 0;
    // Byte 0 is the low byte: 34 12 reads as 0x1234.
    const uint16_t value = static_cast<uint16_t>(data_[position_] | data_[position_ + 1] << 8);
    position_ += 2;
    return value;
}

int32_t BinaryReader::I32() {
    if (!Take(4)) return 0;
    uint32_t bits = 0;
    // The loop builds from byte 3 down to byte 0, so 01 00 00 80 gives 0x80000001, which the cast
    // turns negative.
    for (int i = 3; i >= 0; --i) bits = bits << 8 | data_[position_ + i];
    position_ += 4;
    return static_cast<int32_t>(bits);
}

std::string BinaryReader::ShortText(size_t width) {
    // The whole field must be present before its length byte is trusted. On a bad length the
    // position stays at the length byte and the reader is failed.
    if (!Take(1 + width)) return {};
    const size_t length = data_[position_];
    if (length > width) {
        Fail("a text at byte " + std::to_string(position_) + " claims " + std::to_string(length) +
             " characters where at most " + std::to_string(width) + " fit");
        return {};
    }
    std::string text(reinterpret_cast<const char*>(&data_[position_ + 1]), length);
    position_ += 1 + width;
    return text;
}

namespace {

std::string SystemError(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

// Large files go out in pieces, so that a write can also fail half-way.
constexpr size_t WritePiece = 64 * 1024;

// A partial write continues from `done`, and EINTR retries the same piece. A write of 0 bytes is
// given errno ENOSPC, so the caller's message has a reason.
bool WriteAll(FileSteps& steps, int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const size_t piece = std::min(WritePiece, bytes.size() - done);
        const long written = steps.Write(fd, bytes.data() + done, piece);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

// "saves/a.sav" gives "saves", "/a.sav" gives "/", and "a.sav" gives ".".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

int FileSteps::CreateTemporary(std::string& pattern) {
    return ::mkstemp(pattern.data());
}
long FileSteps::Write(int fd, const uint8_t* data, size_t count) {
    return static_cast<long>(::write(fd, data, count));
}
int FileSteps::MakeReadable(int fd) {
    return ::fchmod(fd, 0644);
}
int FileSteps::Sync(int fd) {
    return ::fsync(fd);
}
int FileSteps::Close(int fd) {
    return ::close(fd);
}
int FileSteps::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str());
}
int FileSteps::SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return -1;
    const int result = ::fsync(fd);
    ::close(fd);
    return result;
}
int FileSteps::Remove(const std::string& path) {
    return ::unlink(path.c_str());
}

FileSteps& SystemFileSteps() {
    static FileSteps steps;
    return steps;
}

// `bytes` is cleared only after the open succeeds. On a later failure it may hold a partial
// content.
FileResult ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {SystemError("Cannot open", path)};
    bytes.clear();
    char buffer[16384];
    // The last short read sets eof, but its gcount is still added. Only bad() counts as a read
    // error. Stopping before the total passes `limit` means an oversized file is never read whole.
    while (file) {
        file.read(buffer, sizeof buffer);
        const size_t got = static_cast<size_t>(file.gcount());
        if (bytes.size() + got > limit)
            return {"The file \"" + path + "\" is too large to be a file of this game"};
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    if (file.bad()) return {SystemError("Cannot read", path)};
    return {};
}

FileResult WriteFileBeside(const std::string& path, std::span<const uint8_t> bytes,
                           std::string& temporary, FileSteps& steps) {
    temporary = path + ".XXXXXX";
    // mkstemp replaces the XXXXXX in place, so `temporary` now holds the real name.
    const int fd = steps.CreateTemporary(temporary);
    if (fd < 0) {
        temporary.clear();
        return {SystemError("Cannot create a file beside", path)};
    }
    int error = 0;
    // errno is saved before Close can overwrite it. Short-circuiting skips the steps after the
    // first failure, but Close always runs so the descriptor is released.
    if (!WriteAll(steps, fd, bytes) || steps.MakeReadable(fd) != 0 || steps.Sync(fd) != 0)
        error = errno;
    if (steps.Close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        // errno is restored because SystemError reads it. The message is built before Remove,
        // which may change errno again.
        errno = error;
        FileResult failure{SystemError("Cannot write", path)};
        steps.Remove(temporary);
        temporary.clear();
        return failure;
    }
    return {};
}

FileResult CommitFile(const std::string& temporary, const std::string& path, FileSteps& steps) {
    // If the rename fails, the old file at `path` is left untouched and the temporary is removed.
    if (steps.Rename(temporary, path) != 0) {
        FileResult failure{SystemError("Cannot replace", path)};
        steps.Remove(temporary);
        return failure;
    }
    // The new file is in place; a folder that cannot be synced only weakens the guarantee
    // against a power cut, so it is not reported as a failed write.
    steps.SyncFolder(FolderOf(path));
    return {};
}

FileResult ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, FileSteps& steps) {
    std::string temporary;
    FileResult written = WriteFileBeside(path, bytes, temporary, steps);
    if (!written.Ok()) return written;
    return CommitFile(temporary, path, steps);
}

}  // namespace marrowby
