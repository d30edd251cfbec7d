/*
 * Writes the search data as script entries, one per unit, declaration, member and shown field. A
 * depth-first walk numbers each topic as it is met, writes its entry, and then hands that number
 * to the topics below it as their parent. So a parent's entry comes before those of its members.
 * The texts pass through AppendJsString, which turns them into quoted literals of ASCII characters
 * only.
 */
#include "writer/HtmlSearchIndex.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "model/ItemDescription.h"
#include "writer/BuildContext.h"
#include "writer/HtmlHelpFormat.h"
#include "writer/HtmlText.h"
#include "writer/Templates.h"
#include "writer/TopicWalk.h"

#include <cstdint>
#include <functional>

namespace {

// The quote, the backslash, "<", ">" and "&" are not in the list and get escaped, so a text can
// neither end its literal nor form a tag in the page's script.
bool PlainInScript(char C)
{
    if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9'))
        return true;
    switch (C) {
    case ' ':
    case '.':
    case ',':
    case ':':
    case ';':
    case '(':
    case ')':
    case '[':
    case ']':
    case '=':
    case '+':
    case '-':
    case '*':
    case '/':
    case '_':
        return true;
    default:
        return false;
    }
}

/// The first sentence of the item's description as plain text: tags left out, blanks as
/// one space.
std::string AbstractText(THelpItem& Item)
{
    const std::string_view Text = DescriptionOf(Item).View();
    std::string Result;
    bool Tag = false;
    for (size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        // Inside a tag everything up to ">" is dropped, blanks and full stops included.
        if (Tag) {
            Tag = C != '>';
            continue;
        }
        if (C == '<') {
            // A paragraph ends the sentence too.
            if (I + 2 < Text.size() && (Text[I + 1] == 'P' || Text[I + 1] == 'p') && Text[I + 2] == '>')
                break;
            Tag = true;
            continue;
        }
        if (C == ' ' || C == '\t' || C == '\r' || C == '\n') {
            // A full stop ends the sentence only when a blank follows: "Draws 1.5 units. Then"
            // gives "Draws 1.5 units."
            if (!Result.empty() && Result.back() == '.')
                break;
            if (!Result.empty() && Result.back() != ' ')
                Result += ' ';
            continue;
        }
        Result += C;
    }
    while (!Result.empty() && Result.back() == ' ')
        Result.pop_back();
    return Result;
}

} // namespace

void AppendJsString(std::string& Result, std::string_view Text)
{
    static const char Hex[] = "0123456789ABCDEF";
    Result += '"';
    for (const char C : Text) {
        if (PlainInScript(C)) {
            Result += C;
            continue;
        }
        // Where char is signed, bytes from 0x80 up are negative, so the cast must come before the
        // lookup and the range test.
        const auto Byte = static_cast<unsigned char>(C);
        uint32_t Code = Windows1252CodePoint(Byte);
        // Tab and line ends become a space, other control characters the replacement character
        // U+FFFD.
        if (Byte < 0x20 || Byte == 0x7F)
            Code = Byte == '\t' || Byte == '\r' || Byte == '\n' ? ' ' : 0xFFFD;
        Result += "\\u";
        for (int Shift = 12; Shift >= 0; Shift -= 4)
            Result += Hex[(Code >> Shift) & 0xF];
    }
    Result += '"';
}

void WriteSearchData(TBuildContext& Build, TTextFile& F)
{
    const TLineList Lines = Build.FillTemplate("SearchData", {});
    WriteLinesExpanding(
        Lines, "##SearchEntries##",
        [&](TTextFile& To) {
            TTopicWalk Walk(Build);
            long long Count = 0;
            // Shared by all levels of the recursion: an entry is written out before Write calls
            // itself, so a member may overwrite them.
            std::string Name, Kind, Owner, Href, Abstract;
            const std::function<void(const TTopic&, long long)> Write = [&](const TTopic& Topic, long long Parent) {
                // Taken before the members are walked: the first unit is 0, its first declaration
                // 1 with parent 0, and that one's first member 2 with parent 1.
                const long long Self = Count++;
                auto Js = [](std::string& To, std::string_view Text) {
                    To.clear();
                    AppendJsString(To, Text);
                };
                Js(Name, TTopicWalk::ListedNameOf(Topic));
                Js(Kind, TTopicWalk::KindWordOf(Topic));
                Js(Owner, TTopicWalk::OwnerOf(Topic));
                Js(Href, THtmlHelpFormat::TopicFile(Topic) + "#" + TTopicWalk::IdOf(Topic));
                Js(Abstract, AbstractText(*Topic.Item));
                WriteLines(Build.FillTemplate("SearchEntry", {{"##EntryName##", Name},
                                                              {"##EntryKind##", Kind},
                                                              {"##EntryOwner##", Owner},
                                                              {"##EntryHref##", Href},
                                                              {"##EntryAbstract##", Abstract},
                                                              {"##EntryParent##", std::to_string(Parent)}}),
                           To);
                const auto Below = [&](const TTopic& Member) {
                    Write(Member, Self);
                    return true;
                };
                // A record's fields have anchors on its page, as members have topics.
                Walk.ForEachShownField(Topic, Below);
                Walk.ForEachBelow(Topic, false, Below);
            };
            Walk.ForEachBelow(TTopic{}, false, [&](const TTopic& Unit) {
                // Numbers start at 0, so -1 marks a unit as having no parent.
                Write(Unit, -1);
                return true;
            });
        },
        F);
}
