#include "writer/HtmlHelpContents.h"

#include "writer/BuildContext.h"
#include "writer/DocCommentWriter.h"
#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/JumpId.h"
#include "writer/Templates.h"
#include "writer/TopicWalk.h"
#include "platform/NameCollation.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

/// The entry template Name filled for Topic, with Shown as "##EntryName##".
const TLineList& FillEntry(TBuildContext& Build, const char* Name, const TTopic& Topic, std::string_view Shown)
{
    // The contents topic is the contents page; every other is in its unit's file.
    const std::string File =
        Topic.Kind == TTopicKind::Contents ? ContentsPageFile : Build.Format().UnitFile(TTopicWalk::UnitOf(Topic));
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
    TTopicWalk(Build).ForEachBelow(Topic, false, [&](const TTopic&) { return !(Branch = true); });
    if (!Branch) {
        WriteLines(FillEntry(Build, "ContentsEntry", Topic, TTopicWalk::NameOf(Topic)), F);
        return;
    }
    // A copy: the entries below fill the same template.
    const TLineList Lines = FillEntry(Build, "ContentsBranch", Topic, TTopicWalk::NameOf(Topic));
    WriteLinesExpanding(
        Lines, "##ContentsChildren##",
        [&](TTextFile& To) {
            TTopicWalk(Build).ForEachBelow(Topic, false, [&](const TTopic& Below) {
                WriteContentsEntry(Build, Below, To);
                return true;
            });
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
    TTopicWalk(Build).ForEachBelow(Topic, true, [&](const TTopic& Below) {
        CollectKeywords(Build, Below, Topics, Keywords);
        return true;
    });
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
        const TLineList& Entry =
            Build.FillTemplate("IndexEntry", {{"##Keyword##", Build.Format().Shown(Texts[Keywords[First].Slot])}});
        WriteLinesExpanding(
            Entry, "##IndexTargets##",
            [&](TTextFile& To) {
                for (size_t K = First; K < Last; ++K) {
                    const TTopic& Topic = Topics[Keywords[K].Topic];
                    WriteLines(FillEntry(Build, "IndexTarget", Topic, TTopicWalk::TitleOf(Topic)), To);
                }
            },
            F);
        First = Last;
    }
}
