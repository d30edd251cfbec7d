// Template operations on any tag, value and lines: they end, and leave no tag behind
// where the value cannot have formed one; a fill plan gives what the plain fill gives.

#include "platform/LineList.h"
#include "platform/NameCollation.h"
#include "writer/TagFillPlan.h"
#include "writer/Templates.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    // Layout: tag \x01 value \x01 lines (split at line breaks).
    std::string In(reinterpret_cast<const char*>(Data), Size);
    const size_t A = In.find('\x01');
    const size_t B = A == std::string::npos ? std::string::npos : In.find('\x01', A + 1);
    if (B == std::string::npos)
        return 0;
    const std::string Tag = In.substr(0, A);
    const std::string Value = In.substr(A + 1, B - A - 1);
    TLineList Lines = SplitLines(In.substr(B + 1));

    TLineList Replaced = Lines;
    ReplaceTag(Tag, Value, Replaced);
    // A value that shares no character with the tag cannot help form it anew, so no
    // occurrence may remain.
    const std::string UpperTag = UpperCase(Tag);
    if (!UpperTag.empty() && UpperCase(Value).find_first_of(UpperTag) == std::string::npos)
        for (const std::string& Entry : Replaced)
            if (UpperCase(Entry).find(UpperTag) != std::string::npos)
                std::abort();

    // The same template filled twice through one plan, with values that change between
    // the fills (a "#" in one, an empty one), against the plain fill each time.
    {
        const std::string Bounded = "#" + Tag + "#";
        const std::string Fixed = "##A##";
        TTagFillPlan Plan;
        const std::string Values[][3] = {{"", Value, "x"}, {Value, Tag.substr(0, Tag.size() / 2), Value + "#"}};
        for (const auto& V : Values) {
            // The tag first, so that its values can form the tags after it at their seams.
            const TTagValue Pairs[] = {{Tag, V[1]}, {Bounded, V[0]}, {Fixed, V[2]}};
            TLineList Planned = Lines;
            Plan.Fill(std::begin(Pairs), std::end(Pairs), Planned);
            TLineList Plain = Lines;
            ReplaceTags(std::begin(Pairs), std::end(Pairs), Plain);
            if (Planned != Plain)
                std::abort();
        }
    }

    TLineList Insert = SplitLines(Value);
    TLineList Expanded = Lines;
    ExpandTagLine(Tag, Insert, Expanded);
    if (Expanded.size() > Lines.size() * (Insert.size() + 1))
        std::abort();
    return 0;
}
