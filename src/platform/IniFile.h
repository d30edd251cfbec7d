#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

/// A profile file read once. Lines split at CR LF, CR or LF; a UTF-8 byte-order mark is
/// skipped; "[name]" section lines; "key=value" lines, key and value trimmed, one pair of
/// double quotes around a value removed; ";" comment lines and lines without "=" ignored;
/// names matched without regard to ASCII case; only the first occurrence of a section,
/// and of a key within it, counts. A missing file, a folder or a pipe reads as empty; a
/// file that exists but cannot be read raises EFileError. The file is read through
/// FileSystem(), so its name is mapped like any other.
class TIniFile {
public:
    explicit TIniFile(const std::string& FileName);

    /// Whether the file was there to be read.
    bool Found() const { return FFound; }

    /// The value, cut at 1023 characters, or Default when the key is missing.
    std::string ReadString(const std::string& Section, const std::string& Key, const std::string& Default) const;
    /// TryIniStrToInt of the value, or Default when missing or not a number.
    int32_t ReadInteger(const std::string& Section, const std::string& Key, int32_t Default) const;
    /// ReadInteger with default 1 or 0; any value other than 0 is true.
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default) const;
    /// The section's keys in file order, each once as first written; the list stops
    /// before the name that would take the sum of (name length + 1) past 8191.
    std::vector<std::string> ReadSection(const std::string& Section) const;

private:
    struct Entry {
        std::string Key;
        std::string Value;
    };
    struct Section_ {
        std::string Name;
        std::vector<Entry> Entries;
    };
    const Section_* FindSection(const std::string& Name) const;
    const Entry* FindEntry(const std::string& Section, const std::string& Key) const;

    std::vector<Section_> FSections;
    /// Folded section name -> index in FSections; per section, folded key -> index in
    /// its entries. Files with many sections or keys are read in one pass.
    std::unordered_map<std::string, size_t> FSectionIndex;
    std::vector<std::unordered_map<std::string, size_t>> FKeyIndex;
    bool FFound = false;
};
