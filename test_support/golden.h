// Golden files for every test program: the one comparison, byte for byte, with one update rule.
//
// A golden name is a path under the test program's testdata folder (VELK_TEST_DATA_DIR); an absolute
// path is taken as it stands. With VELK_UPDATE_GOLDEN set (to anything but "" or "0") a comparison
// writes the golden file instead and passes, so a deliberate change is made by one run and committed
// on its own. On a difference the actual bytes are kept as "<name>.actual" in the temporary folder,
// under velk-golden/ and the golden's path from the source root, so that two test programs never
// share one, and the failure names both files for a diff.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace velk_test
{

// True when the run rewrites the golden files instead of comparing with them.
inline bool UpdatingGoldens()
{
    const char* value = std::getenv("VELK_UPDATE_GOLDEN");
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

inline std::filesystem::path GoldenPath(const std::filesystem::path& name)
{
    return std::filesystem::path(VELK_TEST_DATA_DIR) / name;
}

// The bytes of a file; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& path)
{
    // Read in one block: some tests read a growing error file after every step.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::string();
    const std::streamoff size = in.tellg();
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

inline bool WriteBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// The golden file's bytes, for a test that starts from a golden text (and changes a line of it). A
// missing golden file fails the test that asks for it.
inline std::string ReadGolden(const std::filesystem::path& name)
{
    const std::filesystem::path path = GoldenPath(name);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        ADD_FAILURE() << "no golden file " << path.string();
    return ReadBytes(path);
}

// Where the actual bytes of a failed comparison with the golden file at path are kept.
inline std::filesystem::path ActualPath(const std::filesystem::path& golden)
{
    std::filesystem::path relative = golden.lexically_proximate(VELK_SOURCE_DIR);
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..")
        relative = golden.filename();
    std::filesystem::path kept = std::filesystem::temp_directory_path() / "velk-golden" / relative;
    kept += ".actual";
    return kept;
}

namespace detail
{

// Where two texts first differ, as an offset and the line (counted from 1) it falls in.
inline std::string FirstDifference(std::string_view actual, std::string_view expected)
{
    size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    size_t line = 1;
    for (size_t i = 0; i < at; ++i)
        line += expected[i] == '\n' ? 1 : 0;
    return "first difference at byte " + std::to_string(at) + " (line " + std::to_string(line) + "); " +
           std::to_string(actual.size()) + " bytes against " + std::to_string(expected.size());
}

} // namespace detail

// Compares actual with the golden file byte for byte (or rewrites it, see the top).
inline ::testing::AssertionResult MatchesGolden(std::string_view actual, const std::filesystem::path& name)
{
    const std::filesystem::path path = GoldenPath(name);
    if (UpdatingGoldens())
    {
        if (!WriteBytes(path, actual))
            return ::testing::AssertionFailure() << "cannot write golden file " << path.string();
        return ::testing::AssertionSuccess();
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return ::testing::AssertionFailure()
               << "no golden file " << path.string() << " (VELK_UPDATE_GOLDEN=1 writes it)";
    const std::string expected = ReadBytes(path);
    if (actual == expected)
        return ::testing::AssertionSuccess();
    const std::filesystem::path kept = ActualPath(path);
    WriteBytes(kept, actual);
    return ::testing::AssertionFailure()
           << "differs from golden file " << path.string() << ": "
           << detail::FirstDifference(actual, expected) << "; actual bytes in " << kept.string();
}

// Compares a file the test wrote with the golden file byte for byte.
inline ::testing::AssertionResult FileMatchesGolden(const std::filesystem::path& written,
                                                    const std::filesystem::path& name)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(written, error))
        return ::testing::AssertionFailure() << "no file " << written.string() << " was written";
    return MatchesGolden(ReadBytes(written), name);
}

} // namespace velk_test

#define EXPECT_GOLDEN(actual, name) EXPECT_TRUE(::velk_test::MatchesGolden((actual), (name)))
#define EXPECT_GOLDEN_FILE(written, name) EXPECT_TRUE(::velk_test::FileMatchesGolden((written), (name)))
