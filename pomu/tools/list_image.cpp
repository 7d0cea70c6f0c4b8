// Makes the image of the basic configuration lists that the library reads in place at their first
// use (pomu/engine/basic_config_image.h):
//   pomu_list_image <image> <digest header>
// It loads the whole content as the library did before it held the image, the lists from their text
// row by row, and writes what the engine then holds. A content whose loading logs anything stops the
// build with the log, so a damaged list never reaches the image. Both outputs are rewritten only when
// they change, so an unchanged content rebuilds nothing.
#include "pomu/data/basic_config_lists.h"
#include "pomu/engine/basic_config_image.h"
#include "pomu/engine/pomu_log.h"
#include "pomu/pomu.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <unistd.h>

namespace pomu
{

// The maker's content reads the lists from their text.
void add_basic_config_lists()
{
    add_basic_config_lists_from_text();
}

} // namespace pomu

namespace
{

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteIfChanged(const std::filesystem::path& path, const std::string& bytes)
{
    if (std::filesystem::exists(path) && ReadAll(path) == bytes)
        return true;
    const std::filesystem::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    return !error;
}

// FNV-1a over the image: enough to tell one image from the next.
std::string Digest(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const char b : bytes)
        hash = (hash ^ static_cast<unsigned char>(b)) * 1099511628211ull;
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "pomu_list_image: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Fail("usage: pomu_list_image <image> <digest header>");
    // The log goes to a folder of the maker's own, never the user's data folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "pomu_list_image_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return Fail("no temporary folder");
    const std::filesystem::path folder = pattern;
    setenv("VELK_DATA_DIR", folder.c_str(), 1);
    pomu_init(nullptr);
    std::string why;
    const std::string image = pomu::make_basic_config_image(pomu::basic_hardware_list_of, why);
    pomu_exit();
    const std::string log = ReadAll(folder / pomu::kLogFileName);
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (log != pomu::kLogHeader)
        return Fail("loading the content logged:\n" + log);
    if (image.empty())
        return Fail(why);
    const std::string header = "// Written by pomu_list_image with the image beside it.\n"
                               "#define POMU_BASIC_CONFIG_IMAGE_DIGEST \"" +
                               Digest(image) + "\"\n";
    if (!WriteIfChanged(argv[1], image) || !WriteIfChanged(argv[2], header))
        return Fail("cannot write the image");
    return 0;
}
