#include "writer/HtmlHelpContents.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/JumpId.h"
#include "platform/NameCollation.h"
#include "writer/BuildContext.h"
#include "writer/DocCommentWriter.h"
#include "writer/HtmlHelpFormat.h"
#include "writer/Templates.h"
#include "writer/TopicWalk.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

/// The entry template Name filled for Topic, with Shown as "##EntryName##".
const TLineList& FillEntry(TBuildContext& Build, const char* Name, const TTopic& Topic, std::string_view Shown)
{
    const std::string File = THtmlHelpFormat::TopicFile(Topic);
    // A list topic is its type's too, but has no abstract of its own.
    const bool Described = Topic.Item && Topic.Kind != TTopicKind::PropertiesList &&
                           Topic.Kind != TTopicKind::MethodsList && Topic.Kind != TTopicKind::EventsList;
    const std::string Abstract = Described ? TDocCommentWriter(Build).Abstract(*Topic.Item, true) : std::string();
    return Build.FillTemplate(Name, {{"##EntryName##", Build.Format().Shown(Shown)},
                                     {"##EntryFile##", File},
                                     {"##EntryJump##", TTopicWalk::IdOf(Topic)},
                                     {"##Abstract##", Abstract}});
}

/// Writes Topic's entry of the contents tree, with the entries below it.
void WriteContentsEntry(TBuildContext& Build, const TTopic& Topic, TTextFile& F)
{
    bool Branch = false;
    TTopicWalk(Build).ForEachShownField(Topic, [&](const TTopic&) { return !(Branch = true); });
    if (!Branch)
        TTopicWalk(Build).ForEachBelow(Topic, false, [&](const TTopic&) { return !(Branch = true); });
    if (!Branch) {
        WriteLines(FillEntry(Build, "ContentsEntry", Topic, TTopicWalk::ListedNameOf(Topic)), F);
        return;
    }
    // A copy: the entries below fill the same template.
    const TLineList Lines = FillEntry(Build, "ContentsBranch", Topic, TTopicWalk::ListedNameOf(Topic));
    WriteLinesExpanding(
        Lines, "##ContentsChildren##",
        [&](TTextFile& To) {
            // A record's fields first, as its declaration shows them, then its members.
            const auto Write = [&](const TTopic& Below) {
                WriteContentsEntry(Build, Below, To);
                return true;
            };
            TTopicWalk(Build).ForEachShownField(Topic, Write);
            TTopicWalk(Build).ForEachBelow(Topic, false, Write);
        },
        F);
}

/// A keyword of a topic, by the key it is ordered by.
struct TKeyword {
    std::string Key;
    uint32_t Topic;
    /// Which of the topic's keywords.
    uint8_t Slot;
};

void CollectKeywords(TBuildContext& Build, const TTopic& Topic, std::vector<TTopic>& Topics,
                     std::vector<TKeyword>& Keywords)
{
    const auto Index = static_cast<uint32_t>(Topics.size());
    Topics.push_back(Topic);
    std::string Texts[2];
    const int Count = TTopicWalk::KeywordsOf(Topic, Texts);
    for (int K = 0; K < Count; ++K)
        Keywords.push_back({NameSortKey(Texts[K]), Index, static_cast<uint8_t>(K)});
    const auto Collect = [&](const TTopic& Below) {
        CollectKeywords(Build, Below, Topics, Keywords);
        return true;
    };
    TTopicWalk(Build).ForEachShownField(Topic, Collect);
    TTopicWalk(Build).ForEachBelow(Topic, true, Collect);
}

/// The most targets that one keyword of the index takes: the compiled index keeps a
/// keyword with all its targets in one block of 2048 bytes (the keyword in UTF-16, eight
/// bytes a target, and a header), and chmcmd crashes or loops on one that does not fit.
size_t IndexTargetLimit(std::string_view Keyword)
{
    constexpr size_t BlockRoom = 1980;
    constexpr size_t MostTargets = 250;
    const size_t KeywordBytes = 2 * (Keyword.size() + 1);
    if (KeywordBytes + 8 >= BlockRoom)
        return 1;
    return std::min(MostTargets, (BlockRoom - KeywordBytes) / 8);
}

/// Writes the "IndexEntry" of Keyword with the topics of the keywords [First, Last).
void WriteIndexEntry(TBuildContext& Build, const std::string& Keyword, const std::vector<TTopic>& Topics,
                     const TKeyword* First, const TKeyword* Last, TTextFile& F)
{
    const TLineList& Entry = Build.FillTemplate("IndexEntry", {{"##Keyword##", Build.Format().Shown(Keyword)}});
    WriteLinesExpanding(
        Entry, "##IndexTargets##",
        [&](TTextFile& To) {
            for (const TKeyword* K = First; K != Last; ++K) {
                const TTopic& Topic = Topics[K->Topic];
                WriteLines(FillEntry(Build, "IndexTarget", Topic, TTopicWalk::ListedTitleOf(Topic)), To);
            }
        },
        F);
}

/// Writes Keyword, which has too many topics for one entry, as one entry per owner,
/// "Create (TList)", in the order of the owners' names; an owner with too many topics
/// still has its entry split in parts, "Create (TList, 2)".
void WriteSplitIndexEntry(TBuildContext& Build, const std::string& Keyword, const std::vector<TTopic>& Topics,
                          const TKeyword* First, const TKeyword* Last, TTextFile& F)
{
    struct TOwned {
        std::string Key;
        const TKeyword* Keyword;
    };
    std::vector<TOwned> Owned;
    Owned.reserve(static_cast<size_t>(Last - First));
    for (const TKeyword* K = First; K != Last; ++K)
        Owned.push_back({NameSortKey(TTopicWalk::OwnerOf(Topics[K->Topic])), K});
    std::stable_sort(Owned.begin(), Owned.end(), [](const TOwned& A, const TOwned& B) { return A.Key < B.Key; });

    std::vector<TKeyword> Group;
    for (size_t Start = 0; Start < Owned.size();) {
        size_t End = Start + 1;
        while (End < Owned.size() && Owned[End].Key == Owned[Start].Key)
            ++End;
        Group.clear();
        for (size_t I = Start; I < End; ++I)
            Group.push_back(*Owned[I].Keyword);
        const std::string_view Owner = TTopicWalk::OwnerOf(Topics[Group.front().Topic]);
        const std::string Named = Keyword + " (" + std::string(Owner);
        if (Group.size() <= IndexTargetLimit(Named + ")")) {
            WriteIndexEntry(Build, Named + ")", Topics, Group.data(), Group.data() + Group.size(), F);
        } else {
            // The longest part number sets the room of every part.
            const size_t Room = IndexTargetLimit(Named + ", " + std::to_string(Group.size()) + ")");
            for (size_t Part = 0; Part * Room < Group.size(); ++Part) {
                const size_t From = Part * Room;
                const size_t To = std::min(Group.size(), From + Room);
                WriteIndexEntry(Build, Named + ", " + std::to_string(Part + 1) + ")", Topics, Group.data() + From,
                                Group.data() + To, F);
            }
        }
        Start = End;
    }
}

} // namespace

void WriteContentsTree(TBuildContext& Build, TTextFile& F)
{
    TTopicWalk(Build).ForEachBelow(TTopic{}, false, [&](const TTopic& Unit) {
        WriteContentsEntry(Build, Unit, F);
        return true;
    });
}

void WriteIndexEntries(TBuildContext& Build, TTextFile& F)
{
    std::vector<TTopic> Topics;
    std::vector<TKeyword> Keywords;
    CollectKeywords(Build, TTopic{}, Topics, Keywords);
    // Keywords that are the same text list their topics in the order of the contents.
    std::stable_sort(Keywords.begin(), Keywords.end(),
                     [](const TKeyword& A, const TKeyword& B) { return A.Key < B.Key; });

    std::string Texts[2];
    for (size_t First = 0; First < Keywords.size();) {
        size_t Last = First + 1;
        while (Last < Keywords.size() && Keywords[Last].Key == Keywords[First].Key)
            ++Last;
        TTopicWalk::KeywordsOf(Topics[Keywords[First].Topic], Texts);
        const std::string Keyword = Texts[Keywords[First].Slot];
        if (Last - First <= IndexTargetLimit(Keyword))
            WriteIndexEntry(Build, Keyword, Topics, Keywords.data() + First, Keywords.data() + Last, F);
        else
            WriteSplitIndexEntry(Build, Keyword, Topics, Keywords.data() + First, Keywords.data() + Last, F);
        First = Last;
    }
}
