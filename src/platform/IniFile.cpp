/*
 * Parses a whole INI text in the constructor and then answers lookups from memory. The text is
 * scanned once, line by line, filling an ordered list of sections and, beside it, hash maps from
 * upper-cased names to positions in that list. The typed readers all go through the same key
 * lookup and fall back to the caller's default, while the key listing walks the stored entries to
 * keep file order.
 */
#include "platform/IniFile.h"

#include "platform/FileSystem.h"
#include "platform/IntReading.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "platform/TextTrim.h"

#include <string_view>

namespace {

constexpr size_t MaxValueLength = 1023;
constexpr size_t KeyListSize = 8191;

// A file that is missing, a folder or a pipe reads as empty; one that exists but cannot be
// read is an error, not a configuration of defaults.
bool LoadText(const std::string& FileName, std::string& Text)
{
    // An inaccessible file still goes on to ReadFile, so that the failure surfaces there instead
    // of passing for an absent file.
    TFileSystem& FS = FileSystem();
    const TFileState State = FS.ProbeFile(FileName);
    if (State != TFileState::Regular && State != TFileState::Inaccessible)
        return false;
    Text = FS.ReadFile(FileName);
    return true;
}

// The result points into the characters of Text and must not outlive them; the constructor copies
// whatever it keeps into strings.
std::string_view TrimView(std::string_view Text)
{
    size_t First = 0, Last = Text.size();
    while (First < Last && IsTrimmedChar(Text[First]))
        ++First;
    while (Last > First && IsTrimmedChar(Text[Last - 1]))
        --Last;
    return Text.substr(First, Last - First);
}

} // namespace

TIniFile::TIniFile(const std::string& FileName)
{
    std::string Text;
    FFound = LoadText(FileName, Text);
    if (Text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        Text.erase(0, 3);
    // Keys go to the first occurrence of their section only; null means "ignored".
    Section_* Current = nullptr;
    // Both pointers refer to the last element of a growing vector, so they are taken afresh after
    // each push_back, which may move the elements.
    std::unordered_map<std::string, size_t>* CurrentKeys = nullptr;
    // Lines end at CR, LF or CR LF, as SplitLines has them; each is looked at in place, as
    // most are comments.
    const std::string_view All(Text);
    for (size_t Start = 0; Start < All.size();) {
        size_t End = Start;
        while (End < All.size() && All[End] != '\r' && All[End] != '\n')
            ++End;
        const std::string_view Line = TrimView(All.substr(Start, End - Start));
        // For "a\r\nb" End is 1 and Start becomes 3. After a last line without a break Start is
        // one past the size, which the loop's "<" test accepts as the end.
        Start = End + ((End + 1 < All.size() && All[End] == '\r' && All[End + 1] == '\n') ? 2 : 1);
        if (Line.empty() || Line[0] == ';')
            continue;
        if (Line.size() >= 2 && Line.front() == '[' && Line.back() == ']') {
            const std::string Name(TrimView(Line.substr(1, Line.size() - 2)));
            // The index stored is the size before the push_back below, hence the new section's
            // slot. FSections and FKeyIndex must grow together, as one index serves both.
            if (!FSectionIndex.emplace(UpperCase(Name), FSections.size()).second) {
                Current = nullptr;
                CurrentKeys = nullptr;
            } else {
                FSections.push_back(Section_{Name, {}});
                FKeyIndex.emplace_back();
                Current = &FSections.back();
                CurrentKeys = &FKeyIndex.back();
            }
            continue;
        }
        // The first "=" divides the line: "a=b=c" gives key "a" and value "b=c".
        const size_t Equals = Line.find('=');
        if (Equals == std::string_view::npos || !Current)
            continue;
        const std::string Key(TrimView(Line.substr(0, Equals)));
        // The entry's position is recorded before the entry exists, so nothing from here to the
        // push_back may skip the line.
        if (!CurrentKeys->emplace(UpperCase(Key), Current->Entries.size()).second)
            continue;
        // Quotes come off after trimming, so blanks inside them survive, and before the cut, so
        // they don't count towards the limit. A lone quote stays.
        std::string_view Value = TrimView(Line.substr(Equals + 1));
        if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
            Value = Value.substr(1, Value.size() - 2);
        if (Value.size() > MaxValueLength)
            Value = Value.substr(0, MaxValueLength);
        Current->Entries.push_back(Entry{Key, std::string(Value)});
    }
}

const TIniFile::Section_* TIniFile::FindSection(const std::string& Name) const
{
    auto It = FSectionIndex.find(UpperCase(Name));
    return It == FSectionIndex.end() ? nullptr : &FSections[It->second];
}

const TIniFile::Entry* TIniFile::FindEntry(const std::string& Section, const std::string& Key) const
{
    auto S = FSectionIndex.find(UpperCase(Section));
    if (S == FSectionIndex.end())
        return nullptr;
    const auto& Keys = FKeyIndex[S->second];
    auto K = Keys.find(UpperCase(Key));
    return K == Keys.end() ? nullptr : &FSections[S->second].Entries[K->second];
}

std::string TIniFile::ReadString(const std::string& Section, const std::string& Key, const std::string& Default) const
{
    // A key present with an empty value yields that empty text, not Default.
    const Entry* E = FindEntry(Section, Key);
    return E ? E->Value : Default;
}

int32_t TIniFile::ReadInteger(const std::string& Section, const std::string& Key, int32_t Default) const
{
    const Entry* E = FindEntry(Section, Key);
    int32_t Value = Default;
    if (E && TryIniStrToInt(E->Value, Value))
        return Value;
    return Default;
}

bool TIniFile::ReadBool(const std::string& Section, const std::string& Key, bool Default) const
{
    // Text that is not a number, such as "yes", gives Default; "-1" gives true.
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& Section) const
{
    std::vector<std::string> Keys;
    const Section_* S = FindSection(Section);
    if (!S)
        return Keys;
    // Keys "ab" and "cde" use 3 + 4 = 7. The first name that does not fit ends the list, even if a
    // later one would, yet ReadString still finds those left out.
    size_t Used = 0;
    for (const Entry& E : S->Entries) {
        Used += E.Key.size() + 1;
        if (Used > KeyListSize)
            break;
        Keys.push_back(E.Key);
    }
    return Keys;
}
