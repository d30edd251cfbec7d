#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

/// A fresh folder below /tmp (the user's temporary folder on Windows), removed with its
/// content when the test ends. Paths are host paths ("/" separators), relative to the folder.
class TTempFolder {
public:
    TTempFolder()
    {
#ifdef _WIN32
        static std::mt19937_64 Random(std::random_device{}());
        for (int Attempt = 0; Attempt < 100 && FPath.empty(); ++Attempt) {
            const auto Dir = std::filesystem::temp_directory_path() / ("tolmar-platform-" + std::to_string(Random()));
            std::error_code Error;
            if (std::filesystem::create_directory(Dir, Error))
                FPath = Dir.string();
        }
        if (FPath.empty())
            throw std::runtime_error("cannot make a temporary folder");
#else
        char Template[] = "/tmp/tolmar-platform-XXXXXX";
        if (!mkdtemp(Template))
            throw std::runtime_error("mkdtemp failed");
        FPath = Template;
#endif
    }
    ~TTempFolder()
    {
        std::error_code Ignored;
#ifdef _WIN32
        // A read-only file would stay behind.
        for (auto It = std::filesystem::recursive_directory_iterator(FPath, Ignored);
             It != std::filesystem::recursive_directory_iterator(); It.increment(Ignored))
            std::filesystem::permissions(It->path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, Ignored);
#endif
        std::filesystem::remove_all(FPath, Ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    /// The folder's host path, without a final "/".
    const std::string& Path() const { return FPath; }
    /// The host path of Name inside the folder.
    std::string At(const std::string& Name) const { return FPath + "/" + Name; }

    /// Writes Content, byte for byte, creating the folders on the way.
    void Write(const std::string& Name, const std::string& Content) const
    {
        const std::filesystem::path File = At(Name);
        std::filesystem::create_directories(File.parent_path());
        std::ofstream Out(File, std::ios::binary | std::ios::trunc);
        Out << Content;
        if (!Out.flush())
            throw std::runtime_error("cannot write " + File.string());
    }
    void MakeDirectory(const std::string& Name) const { std::filesystem::create_directories(At(Name)); }

    /// The content of Name, or "<missing>".
    std::string Read(const std::string& Name) const
    {
        std::ifstream In(At(Name), std::ios::binary);
        if (!In)
            return "<missing>";
        return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }

private:
    std::string FPath;
};
