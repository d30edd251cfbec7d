/*
 * Builds the class tree and the alphabetical index of the reference by collecting entries first
 * and then streaming them through templates. For the tree, types and undeclared ancestor names
 * become nodes that refer to each other by index, and an explicit stack writes each branch in two
 * halves around its children. For the index, units, declarations and members go into one flat
 * list, which is sorted and cut into runs of equal letters. The tree's links must be complete
 * before its output starts, and the list must be sorted before letters or groups are taken from
 * it.
 */
#include "writer/HtmlReferencePages.h"

#include "model/HelpType.h"
#include "platform/NameCollation.h"
#include "writer/BuildContext.h"
#include "writer/HtmlHelpFormat.h"
#include "writer/HtmlTypePages.h"
#include "writer/Templates.h"
#include "writer/TopicWalk.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

/// Writes the lines of a filled branch template up to its line Tag, and keeps those after
/// it in Rest; a template without the line keeps nothing.
void WriteUntilTag(const TLineList& Lines, const std::string& Tag, TTextFile& F, TLineList& Rest)
{
    // Each line is tried alone: expanding the tag to no lines empties the one-line list just when
    // that line is the tag. Without a match At ends at Lines.size(), and the whole template is
    // written.
    size_t At = 0;
    for (; At < Lines.size(); ++At) {
        // The line that holds only the tag, as ExpandTagLine finds it.
        TLineList One = {Lines[At]};
        ExpandTagLine(Tag, {}, One);
        if (One.empty())
            break;
    }
    for (size_t I = 0; I < At && I < Lines.size(); ++I)
        F.WriteLine(Lines[I]);
    Rest.assign(At < Lines.size() ? Lines.begin() + static_cast<std::ptrdiff_t>(At) + 1 : Lines.end(), Lines.end());
}

/// A node of the hierarchy: a type, or an ancestor name that no unit declares.
struct TNode {
    // Null for a name node, whose text is then in Name; a type's node leaves Name empty.
    THelpType* Type = nullptr;
    std::string Name;
    // Indexes into the node vector rather than pointers, as the vector can still grow while
    // children are added.
    std::vector<size_t> Children;
};

} // namespace

void WriteHierarchyPage(TBuildContext& Build, TTextFile& F)
{
    std::vector<TNode> Nodes;
    std::unordered_map<const THelpType*, size_t> NodeOf;
    ForEachPageType(Build, [&](THelpType& Type) {
        if (Type.IsClassLike()) {
            NodeOf.emplace(&Type, Nodes.size());
            Nodes.push_back({&Type, std::string(), {}});
        }
    });
    // Types have the indexes below this and name nodes those from it on, so loops up to TypeNodes
    // meet types alone even after nodes were appended.
    const size_t TypeNodes = Nodes.size();
    std::vector<size_t> Roots;
    std::unordered_map<std::string, size_t> NameNodes;
    std::vector<bool> Placed(TypeNodes, false);
    for (size_t N = 0; N < TypeNodes; ++N) {
        THelpType& Type = *Nodes[N].Type;
        const std::vector<THelpType*>& Chain = Build.AncestorChain(Type, true);
        if (Chain.size() > 1) {
            // The next type of the chain becomes the parent only if it has a node, and not if it
            // is the type itself, which would make the type its own child.
            if (const auto Parent = NodeOf.find(Chain[1]); Parent != NodeOf.end() && Parent->second != N) {
                Nodes[Parent->second].Children.push_back(N);
                Placed[N] = true;
                continue;
            }
        }
        // A type without an ancestor is a root, and so is one whose chain goes on to a type
        // without a node here. What falls through has only the ancestor's name.
        if (Type.FAncestor.empty() || Chain.size() > 1) {
            Roots.push_back(N);
            Placed[N] = true;
            continue;
        }
        const std::string Key = NameSortKey(Type.FAncestor.View());
        auto Found = NameNodes.find(Key);
        // Names with equal sort keys share one node, spelled as the first type met spells it.
        // Nodes.size() is read before push_back, so it is the index the new node gets.
        if (Found == NameNodes.end()) {
            Found = NameNodes.emplace(Key, Nodes.size()).first;
            Roots.push_back(Nodes.size());
            Nodes.push_back({nullptr, Type.FAncestor.str(), {}});
        }
        Nodes[Found->second].Children.push_back(N);
        Placed[N] = true;
    }

    TLineList Page = Build.FillTemplate("HierarchyPage", {});
    WriteLinesExpanding(
        Page, "##HierarchyTree##",
        [&](TTextFile& To) {
            std::vector<bool> Written(Nodes.size(), false);
            // Each open branch: its node, the next child to write, and the lines after its
            // children.
            struct TOpen {
                size_t Node;
                size_t Next;
                TLineList Rest;
            };
            std::vector<TOpen> Open;
            // Writes node N up to the place of its children and leaves it open on the stack, or
            // writes it whole if it is a type with no child left to write.
            auto Start = [&](size_t N) {
                Written[N] = true;
                const TNode& Node = Nodes[N];
                // Only unwritten children count. If two types list each other, the first one
                // started is a branch, and the second, whose one child is already written, is a
                // plain entry, which ends the cycle.
                const bool Branch =
                    std::any_of(Node.Children.begin(), Node.Children.end(), [&](size_t C) { return !Written[C]; });
                TLineList Lines;
                if (!Node.Type) {
                    Lines = Build.FillTemplate("HierarchyName", {{"##EntryName##", Build.Format().Shown(Node.Name)}});
                } else {
                    const TTopic Topic{Node.Type, TTopicKind::Type};
                    // The shown name refers to the listed name, which must outlive it.
                    const std::string Listed = TTopicWalk::ListedNameOf(Topic);
                    Lines = Build.FillTemplate(Branch ? "HierarchyBranch" : "HierarchyEntry",
                                               {{"##EntryName##", Build.Format().Shown(Listed)},
                                                {"##EntryUnit##", Build.Format().Shown(TTopicWalk::UnitOf(Topic))},
                                                {"##EntryFile##", THtmlHelpFormat::TopicFile(Topic)},
                                                {"##EntryJump##", TTopicWalk::IdOf(Topic)}});
                }
                if (!Branch && Node.Type) {
                    WriteLines(Lines, To);
                    return;
                }
                // Pushed first, so that the lines after the tag land in the stack entry itself.
                Open.push_back({N, 0, {}});
                WriteUntilTag(Lines, "##HierarchyChildren##", To, Open.back().Rest);
            };
            auto Run = [&](size_t Root) {
                if (Written[Root])
                    return;
                Start(Root);
                while (!Open.empty()) {
                    TOpen& Top = Open.back();
                    const std::vector<size_t>& Children = Nodes[Top.Node].Children;
                    while (Top.Next < Children.size() && Written[Children[Top.Next]])
                        ++Top.Next;
                    if (Top.Next < Children.size()) {
                        // Start may push to Open, which can move its entries and leave Top
                        // dangling. So Next is advanced before the call, and the loop fetches Top
                        // anew after it.
                        Start(Children[Top.Next++]);
                        continue;
                    }
                    WriteLines(Top.Rest, To);
                    Open.pop_back();
                }
            };
            for (size_t Root : Roots)
                Run(Root);
            // What only a cycle reaches.
            for (size_t N = 0; N < TypeNodes; ++N)
                Run(N);
        },
        F);
}

namespace {

/// The group of a name: its first letter in upper case, "_" for any other character.
char LetterOf(std::string_view Name)
{
    // An empty name counts as "_", so Name[0] is read only where it exists. "tShape" gives T,
    // while "9x" and a name starting with an accented letter give "_".
    const char C = Name.empty() ? '_' : Name[0];
    if (C >= 'a' && C <= 'z')
        return static_cast<char>(C - 'a' + 'A');
    return C >= 'A' && C <= 'Z' ? C : '_';
}

// The sort key is worked out once per name and stored, not anew in each comparison.
struct TIdentifier {
    char Letter;
    std::string Key;
    TTopic Topic;
};

TIdentifier IdentifierOf(const TTopic& Topic)
{
    const std::string_view Name = TTopicWalk::NameOf(Topic);
    return {LetterOf(Name), NameSortKey(Name), Topic};
}

} // namespace

void WriteIdentifierPage(TBuildContext& Build, TTextFile& F)
{
    std::vector<TIdentifier> Names;
    TTopicWalk Walk(Build);
    Walk.ForEachBelow(TTopic{}, false, [&](const TTopic& Unit) {
        Names.push_back(IdentifierOf(Unit));
        Walk.ForEachBelow(Unit, false, [&](const TTopic& Declaration) {
            Names.push_back(IdentifierOf(Declaration));
            const auto Add = [&](const TTopic& Member) {
                Names.push_back(IdentifierOf(Member));
                return true;
            };
            Walk.ForEachShownField(Declaration, Add);
            Walk.ForEachBelow(Declaration, false, Add);
            return true;
        });
        return true;
    });
    // The letter is compared before the key because the loops below take neighbours with equal
    // letters as one group; a "_" name sorted in among the A names would split A in two. "_" has a
    // higher character code than "Z", so its group comes last.
    std::stable_sort(Names.begin(), Names.end(), [](const TIdentifier& A, const TIdentifier& B) {
        return A.Letter < B.Letter || (A.Letter == B.Letter && A.Key < B.Key);
    });

    TLineList Letters;
    // An entry is added where the letter changes: names under A, A, T give A and T, matching the
    // groups written below.
    for (size_t I = 0; I < Names.size(); ++I)
        if (I == 0 || Names[I].Letter != Names[I - 1].Letter) {
            const std::string Letter(1, Names[I].Letter);
            const TLineList& Entry = Build.FillTemplate("IdentifierLetter", {{"##Letter##", Letter}});
            Letters.insert(Letters.end(), Entry.begin(), Entry.end());
        }
    TLineList Page = Build.FillTemplate("IdentifierPage", {});
    ExpandTagLine("##IdentifierLetters##", Letters, Page);
    WriteLinesExpanding(
        Page, "##IdentifierGroups##",
        [&](TTextFile& To) {
            // Each pass covers the names from First up to, but not including, Last: letters A, A,
            // T give 0 to 2, then 2 to 3. The name at First always matches, so Last moves on and
            // the loop ends.
            for (size_t First = 0; First < Names.size();) {
                const char Letter = Names[First].Letter;
                size_t Last = First;
                while (Last < Names.size() && Names[Last].Letter == Letter)
                    ++Last;
                const TLineList Group = Build.FillTemplate("IdentifierGroup", {{"##Letter##", std::string(1, Letter)}});
                WriteLinesExpanding(
                    Group, "##IdentifierRows##",
                    [&](TTextFile& Rows) {
                        for (size_t I = First; I < Last; ++I) {
                            const TTopic& Topic = Names[I].Topic;
                            // Filled and written in one expression, so temporaries that the shown
                            // names may refer to live until the row is out.
                            WriteLines(Build.FillTemplate(
                                           "IdentifierRow",
                                           {{"##EntryName##", Build.Format().Shown(TTopicWalk::ListedNameOf(Topic))},
                                            {"##EntryKind##", TTopicWalk::KindWordOf(Topic)},
                                            {"##EntryOwner##", Build.Format().Shown(TTopicWalk::OwnerOf(Topic))},
                                            {"##EntryFile##", THtmlHelpFormat::TopicFile(Topic)},
                                            {"##EntryJump##", TTopicWalk::IdOf(Topic)}}),
                                       Rows);
                        }
                    },
                    To);
                // The row callback reads First and Last by reference, so First moves on only after
                // the group is written.
                First = Last;
            }
        },
        F);
}
