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

BinaryWriter::BinaryWriter(size_t limit) : limit_(limit) {
    data_.reserve(std::min<size_t>(limit, 1 << 20));
}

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
    if (!Room(1 + width)) return;
    const size_t length = std::min({text.size(), width, size_t{255}});
    data_.push_back(static_cast<uint8_t>(length));
    data_.insert(data_.end(), text.begin(), text.begin() + length);
    data_.insert(data_.end(), width - length, 0);
}

BinaryReader::BinaryReader(std::span<const uint8_t> data) : data_(data) {}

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
    const uint16_t value = static_cast<uint16_t>(data_[position_] | data_[position_ + 1] << 8);
    position_ += 2;
    return value;
}

int32_t BinaryReader::I32() {
    if (!Take(4)) return 0;
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = bits << 8 | data_[position_ + i];
    position_ += 4;
    return static_cast<int32_t>(bits);
}

std::string BinaryReader::ShortText(size_t width) {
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

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

FileResult ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& bytes) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {SystemError("Cannot open", path)};
    bytes.clear();
    char buffer[16384];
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

FileResult ReplaceFile(const std::string& path, std::span<const uint8_t> bytes) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return {SystemError("Cannot create a file beside", path)};
    int error = 0;
    if (!WriteAll(fd, bytes) || ::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        errno = error;
        FileResult failure{SystemError("Cannot write", path)};
        ::unlink(temporary.c_str());
        return failure;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        FileResult failure{SystemError("Cannot replace", path)};
        ::unlink(temporary.c_str());
        return failure;
    }
    return {};
}

}  // namespace marrowby
