// Sound effects play; a missing file is silence.
#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "HeadlessApp.h"
#include "platform/PathResolver.h"

namespace marrowby {
namespace {

// Writes a 16-bit mono PCM WAV at 22050 Hz lasting a fifth of a second (4410 samples), a square
// wave that flips between +12000 and -12000 every 25 samples.
void WriteWav(const std::filesystem::path& file) {
    const int rate = 22050, samples = rate / 5;
    auto put32 = [](std::ofstream& out, uint32_t v) {
        out.write(reinterpret_cast<const char*>(&v), 4);
    };
    auto put16 = [](std::ofstream& out, uint16_t v) {
        out.write(reinterpret_cast<const char*>(&v), 2);
    };
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // RIFF chunk size is the 36 header bytes that follow plus the data: 36 + 4410 × 2 = 8856.
    put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    // The byte rate is rate × block align: 22050 × 2 = 44100. The block align that follows is 2
    // bytes for one 16-bit channel.
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, samples * 2);
    for (int i = 0; i < samples; ++i)
        put16(out, static_cast<uint16_t>((i / 25) % 2 ? 12000 : -12000));
}

// Any nonzero byte in the recording means something was played. A file that cannot be opened
// counts as silence.
bool HasSound(const std::filesystem::path& recording) {
    std::ifstream in(recording, std::ios::binary);
    for (char byte; in.get(byte);)
        if (byte != 0) return true;
    return false;
}

// SDL's disk audio driver records what is played, so the click can be heard in a file.
TEST(Sound, PlaysTheFileFoundIgnoringCaseAndSkipsAMissingOne) {
    TemporaryFolder folder;
    SetGameFolder(folder.Path());
    WriteWav(folder.Path() / "EFF" / "1CLICK.wav");
    auto recording = folder.Path() / "out.raw";
    // Both variables are set before the first PlaySound, so SDL opens its audio device with the
    // disk driver writing into the recording.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    // A missing file must play nothing and must not stop the next sound.
    PlaySound("\\EFF\\NOTHERE.wav");
    // The name differs in case from "EFF/1CLICK.wav" on disk and must still be found.
    PlaySound("\\eff\\1click.WAV");
    // Polls for up to 60 × 50 ms = 3 s, because playback happens asynchronously.
    for (int wait = 0; wait < 60 && !HasSound(recording); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Closes audio before switching the driver back, so later tests open audio with the silent
    // dummy driver.
    CloseSound();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SetGameFolder(std::filesystem::current_path());
    EXPECT_TRUE(HasSound(recording));
}

}  // namespace
}  // namespace marrowby
