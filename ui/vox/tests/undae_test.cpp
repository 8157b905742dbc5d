// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
// The WAVE file a recitation is written to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "vox/undae.h"

namespace {

// Reads `octeti` bytes at `at` as a little-endian unsigned number, from the last byte down; bytes
// 0x22 0x56 give 0x5622, that is 22050.
std::uint32_t numerus(const std::string& b, std::size_t at, int octeti)
{
    std::uint32_t v = 0;
    for (int i = octeti - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

TEST(Undawav, WritesTheHeaderOfMono16BitPcm)
{
    // Five samples make 10 data bytes after the 44-byte header, with both extremes of the range.
    const std::vector<std::int16_t> soni = {0, 1, -2, 32767, -32768};
    const std::string b = vox::undawav(soni);
    ASSERT_EQ(b.size(), 44u + 10u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(b.substr(36, 4), "data");
    // The RIFF size counts all bytes after its own 8, so it is 36 + 10; bytes a second are 22050 ×
    // 2.
    const struct {
        const char* nomen;
        std::size_t at;
        int octeti;
        std::uint32_t valor;
    } campi[] = {
        {"RIFF size", 4, 4, 36 + 10}, {"fmt size", 16, 4, 16}, {"PCM", 20, 2, 1}, {"channels", 22, 2, 1},
        {"rate", 24, 4, 22050}, {"bytes a second", 28, 4, 44100}, {"block", 32, 2, 2}, {"bits", 34, 2, 16},
        {"data size", 40, 4, 10},
    };
    for (const auto& c : campi)
        EXPECT_EQ(numerus(b, c.at, c.octeti), c.valor) << c.nomen;
    // the samples, little-endian, negative ones in two's complement
    const std::uint32_t expecta[] = {0, 1, 0xfffe, 0x7fff, 0x8000};
    // Each sample is read back as an unsigned 16-bit value, so -2 shows as 0xfffe and -32768 as
    // 0x8000.
    for (std::size_t i = 0; i < soni.size(); ++i)
        EXPECT_EQ(numerus(b, 44 + 2 * i, 2), expecta[i]) << i;
    // No samples still give a whole header, with a data size of 0.
    EXPECT_EQ(vox::undawav({}).size(), 44u);
    EXPECT_EQ(numerus(vox::undawav({}), 40, 4), 0u);
}

class Scribeundam : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random seed and test name keep each test's directory apart; TearDown removes it with
        // all it holds.
        locus_ = std::filesystem::temp_directory_path()
            / ("scandor-undae-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(locus_);
    }
    void TearDown() override { std::filesystem::remove_all(locus_); }
    std::filesystem::path locus_;
};

TEST_F(Scribeundam, WritesTheImageAndReplacesAnOldFile)
{
    const auto via = (locus_ / "versus.wav").string();
    // The old file is longer than the new image, so equality below also shows the file was cut to
    // the new length.
    std::ofstream(via) << "an older and longer file, to be replaced whole";
    const std::vector<std::int16_t> soni(1000, -7);
    std::string error;
    ASSERT_TRUE(vox::scribeundam(via, soni, error)) << error;
    std::ifstream in(via, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    EXPECT_EQ(b.str(), vox::undawav(soni));
}

TEST_F(Scribeundam, SaysWhyItCannotWrite)
{
    const std::vector<std::int16_t> soni(100000, 1);
    std::string error;
    // The parent directory does not exist, so opening fails and nothing may be created.
    const auto nusquam = (locus_ / "nulla" / "versus.wav").string();
    EXPECT_FALSE(vox::scribeundam(nusquam, soni, error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(nusquam));
    // a full disk: the failure shows when the data is flushed, and the device stays
    if (std::filesystem::exists("/dev/full")) {
        error.clear();
        EXPECT_FALSE(vox::scribeundam("/dev/full", soni, error));
        EXPECT_EQ(error, "No space left on device");
        // The device is no regular file, so the failed write must leave it in place.
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
}

} // namespace
