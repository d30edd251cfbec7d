/*
 * Turns the text of a doc comment, in which XML tags and @-tags may mix, into the sections and
 * pieces of a TDocComment. One forward scan (Run) hands "<", "&", "@" and white space to their
 * readers and takes the rest as text. A section tag chooses where the following pieces go, while
 * formatting and lists sit on a stack that is closed before the section changes. Breaks wait until
 * content follows them, and code and link text is captured to become one piece. IsDocMarkup uses
 * the same tag readers and tables to tell whether a body holds such markup.
 */
#include "reader/DocCommentParser.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// Stands for "none" in positions, bracket pairs and container indexes. Being the largest size_t,
// it is also the start value of a minimum search and a substr length that means "to the end".
constexpr size_t NoPos = std::string_view::npos;
// Lists nest this deep at most; deeper list tags are dropped, their text kept.
constexpr size_t MaxListDepth = 8;
// @-tags in parentheses nest this deep at most (each level is a call); deeper ones stay as
// written.
constexpr size_t MaxRegionDepth = 32;

// These tests compare plain ASCII ranges and use no locale, so a byte from 128 up counts as
// neither white space nor a letter, whatever the code page.
bool IsWhite(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }
bool IsBlank(char C) { return C == ' ' || C == '\t'; }
bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsIdentChar(char C) { return IsLetter(C) || IsDigit(C) || C == '_'; }
// The characters of a name an @-tag takes: TFoo, Unit.TFoo.Bar.
bool IsNameChar(char C) { return IsIdentChar(C) || C == '.'; }
// "-" and ":" let a tag name such as "x:y" be read whole and then looked up as one name, instead
// of ending the tag at the ":".
bool IsTagNameChar(char C) { return IsIdentChar(C) || C == '-' || C == ':'; }
// Where a stretch of plain text must stop in Run. A character that Run treats specially has to be
// listed here too, or text in front of it would swallow it.
bool IsSpecial(char C) { return C == '<' || C == '&' || C == '@' || IsWhite(C); }

char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

// Lowers A only, so B must be given in lower case: "Param" matches "param", but an upper-case
// letter in B could match nothing.
bool EqualsIgnoringCase(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (Lower(A[I]) != B[I])
            return false;
    return true;
}

// The order counts: Param to Deprecated are the section tags, and TryAtTag subtracts Param from
// them to index its table of sections.
enum class TAtTag {
    Unknown,
    Param,
    Returns,
    Raises,
    See,
    Abstract,
    Deprecated,
    Link,
    Code,
    LongCode,
    Bold,
    Italic,
    Br,
    Name,
    ClassName,
    True,
    False,
    Nil,
};

// Several spellings can share one tag. The names must be in lower case, as EqualsIgnoringCase
// needs them.
const std::pair<std::string_view, TAtTag> AtTags[] = {
    {"param", TAtTag::Param},       {"returns", TAtTag::Returns},
    {"return", TAtTag::Returns},    {"result", TAtTag::Returns},
    {"raises", TAtTag::Raises},     {"exception", TAtTag::Raises},
    {"see", TAtTag::See},           {"seealso", TAtTag::See},
    {"abstract", TAtTag::Abstract}, {"deprecated", TAtTag::Deprecated},
    {"link", TAtTag::Link},         {"code", TAtTag::Code},
    {"longcode", TAtTag::LongCode}, {"bold", TAtTag::Bold},
    {"italic", TAtTag::Italic},     {"br", TAtTag::Br},
    {"name", TAtTag::Name},         {"classname", TAtTag::ClassName},
    {"true", TAtTag::True},         {"false", TAtTag::False},
    {"nil", TAtTag::Nil},
};

TAtTag FindAtTag(std::string_view Name)
{
    for (const auto& Entry : AtTags)
        if (EqualsIgnoringCase(Name, Entry.first))
            return Entry.second;
    return TAtTag::Unknown;
}

// Summary to SeeAlso must stay together, since IsXmlSection tests for that range; See stands just
// behind it because it is inline.
enum class TXmlTag {
    Unknown,
    Summary,
    Remarks,
    Param,
    TypeParam,
    Returns,
    Value,
    Exception,
    SeeAlso,
    See,
    ParamRef,
    TypeParamRef,
    C,
    Code,
    Para,
    Br,
    B,
    I,
    List,
    Item,
    Term,
    Description,
    InheritDoc,
};

const std::pair<std::string_view, TXmlTag> XmlTags[] = {
    {"summary", TXmlTag::Summary},
    {"remarks", TXmlTag::Remarks},
    {"param", TXmlTag::Param},
    {"typeparam", TXmlTag::TypeParam},
    {"returns", TXmlTag::Returns},
    {"value", TXmlTag::Value},
    {"exception", TXmlTag::Exception},
    {"seealso", TXmlTag::SeeAlso},
    {"see", TXmlTag::See},
    {"paramref", TXmlTag::ParamRef},
    {"typeparamref", TXmlTag::TypeParamRef},
    {"c", TXmlTag::C},
    {"code", TXmlTag::Code},
    {"para", TXmlTag::Para},
    {"br", TXmlTag::Br},
    {"b", TXmlTag::B},
    {"i", TXmlTag::I},
    {"list", TXmlTag::List},
    {"item", TXmlTag::Item},
    {"term", TXmlTag::Term},
    {"description", TXmlTag::Description},
    {"inheritdoc", TXmlTag::InheritDoc},
};

// Compares the name as written, unlike FindAtTag: "<summary>" is known, "<Summary>" gives Unknown.
TXmlTag FindXmlTag(std::string_view Name)
{
    for (const auto& Entry : XmlTags)
        if (Name == Entry.first)
            return Entry.second;
    return TXmlTag::Unknown;
}

bool IsXmlSection(TXmlTag Tag) { return Tag >= TXmlTag::Summary && Tag <= TXmlTag::SeeAlso; }

// A tag as ReadTag found it. The attribute names and values are views into the body, with their
// entities still undecoded, so the body has to outlive them.
struct TTag {
    TXmlTag FTag = TXmlTag::Unknown;
    // Not set together with FSelfClose, as ReadTag accepts "/>" only on a tag without the leading
    // "/".
    bool FClose = false;
    bool FSelfClose = false;
    // The position just after the ">", where the scan goes on.
    size_t FEnd = 0;
    std::array<std::pair<std::string_view, std::string_view>, 4> FAttributes;
    // Only this many entries of FAttributes count; ReadTag resets this number and leaves the array
    // as it is.
    size_t FAttributeCount = 0;

    /// The raw value of the attribute Name; Found tells whether there is one.
    std::string_view Attribute(std::string_view Name, bool* Found = nullptr) const
    {
        // The first of several attributes with the same name wins. An attribute with an empty
        // value and a missing one both give an empty view, which is why Found exists.
        for (size_t I = 0; I < FAttributeCount; ++I)
            if (FAttributes[I].first == Name) {
                if (Found)
                    *Found = true;
                return FAttributes[I].second;
            }
        if (Found)
            *Found = false;
        return {};
    }
};

// Reads the tag whose "<" is at P, within [P, To). False when there is no well-formed tag:
// a name, attributes of the form name="value" or name='value', then ">" or "/>". The scan
// never passes another "<", which keeps the whole parse linear.
bool ReadTag(std::string_view B, size_t P, size_t To, TTag& Tag)
{
    // FTag and FEnd are set only on success, so a caller must not use Tag after false.
    size_t Q = P + 1;
    Tag.FClose = Q < To && B[Q] == '/';
    if (Tag.FClose)
        ++Q;
    // A letter must follow at once, which leaves the "<" in "a < b" or "<5" to be text.
    if (Q >= To || !IsLetter(B[Q]))
        return false;
    size_t NameStart = Q;
    while (Q < To && IsTagNameChar(B[Q]))
        ++Q;
    std::string_view Name = B.substr(NameStart, Q - NameStart);
    Tag.FSelfClose = false;
    Tag.FAttributeCount = 0;
    // Each round reads either the end of the tag or one attribute.
    for (;;) {
        size_t BlankStart = Q;
        while (Q < To && IsWhite(B[Q]))
            ++Q;
        if (Q >= To)
            return false;
        if (B[Q] == '>') {
            ++Q;
            break;
        }
        if (B[Q] == '/' && !Tag.FClose && Q + 1 < To && B[Q + 1] == '>') {
            Tag.FSelfClose = true;
            Q += 2;
            break;
        }
        // A closing tag takes no attributes, and white space must stand in front of each one:
        // a="1"b="2" spoils the tag at b.
        if (Tag.FClose || Q == BlankStart || !(IsLetter(B[Q]) || B[Q] == '_'))
            return false;
        size_t AttributeStart = Q;
        while (Q < To && IsTagNameChar(B[Q]))
            ++Q;
        std::string_view Attribute = B.substr(AttributeStart, Q - AttributeStart);
        while (Q < To && IsWhite(B[Q]))
            ++Q;
        if (Q >= To || B[Q] != '=')
            return false;
        ++Q;
        while (Q < To && IsWhite(B[Q]))
            ++Q;
        if (Q >= To || (B[Q] != '"' && B[Q] != '\''))
            return false;
        char Quote = B[Q++];
        size_t ValueStart = Q;
        // A ">" may stand in a value, but a "<" spoils the tag, so a generic's name in cref needs
        // "&lt;" for its "<".
        while (Q < To && B[Q] != Quote && B[Q] != '<')
            ++Q;
        if (Q >= To || B[Q] != Quote)
            return false;
        // Attributes past the fourth are checked for form and then dropped; the tag stays valid.
        if (Tag.FAttributeCount < Tag.FAttributes.size())
            Tag.FAttributes[Tag.FAttributeCount++] = {Attribute, B.substr(ValueStart, Q - ValueStart)};
        ++Q;
    }
    // A well-formed tag with an unknown name still gives true; the caller decides what becomes of
    // it.
    Tag.FTag = FindXmlTag(Name);
    Tag.FEnd = Q;
    return true;
}

// Reads the entity whose "&" is at P into Out and gives the position after its ";", or
// NoPos. Numeric ones are read only for the characters that are the same in every ANSI
// code page the tool meets: printable ASCII and 160 to 255.
size_t ReadEntity(std::string_view B, size_t P, size_t To, std::string& Out)
{
    size_t Q = P + 1;
    if (Q < To && B[Q] == '#') {
        ++Q;
        bool Hex = Q < To && (B[Q] == 'x' || B[Q] == 'X');
        if (Hex)
            ++Q;
        size_t DigitsStart = Q;
        unsigned long Code = 0;
        // Eight digits at most keep Code within 32 bits: the largest, FFFFFFFF, just fits.
        // "&#x41;" gives 4 * 16 + 1 = 65, an "A". A ninth digit stands where the ";" must be,
        // which makes this no entity.
        while (Q < To && Q - DigitsStart < 8) {
            char C = Lower(B[Q]);
            if (IsDigit(C))
                Code = Code * (Hex ? 16 : 10) + static_cast<unsigned long>(C - '0');
            else if (Hex && C >= 'a' && C <= 'f')
                Code = Code * 16 + static_cast<unsigned long>(C - 'a' + 10);
            else
                break;
            ++Q;
        }
        if (Q == DigitsStart || Q >= To || B[Q] != ';')
            return NoPos;
        // Control characters such as "&#10;" are refused too and stay in the text as written.
        if (!((Code >= 32 && Code <= 126) || (Code >= 160 && Code <= 255)))
            return NoPos;
        Out.assign(1, static_cast<char>(static_cast<unsigned char>(Code)));
        return Q + 1;
    }
    size_t NameStart = Q;
    // The known names have at most four letters, so stopping after five loses none and spares
    // scanning a long word behind a stray "&". Names are matched by case: "&LT;" is no entity.
    while (Q < To && IsLetter(B[Q]) && Q - NameStart < 5)
        ++Q;
    if (Q >= To || B[Q] != ';')
        return NoPos;
    static const std::pair<std::string_view, char> Names[] = {
        {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
    std::string_view Name = B.substr(NameStart, Q - NameStart);
    for (const auto& Entry : Names)
        if (Name == Entry.first) {
            Out.assign(1, Entry.second);
            return Q + 1;
        }
    return NoPos;
}

// Decodes in a single pass, so what an entity gives is not read again: "&amp;lt;" becomes "&lt;",
// not "<". What is no entity is copied as it stands.
std::string DecodeEntities(std::string_view Raw)
{
    std::string Result;
    std::string Entity;
    for (size_t P = 0; P < Raw.size();) {
        size_t End = Raw[P] == '&' ? ReadEntity(Raw, P, Raw.size(), Entity) : NoPos;
        if (End == NoPos) {
            Result += Raw[P++];
            continue;
        }
        Result += Entity;
        P = End;
    }
    return Result;
}

// Raw with each run of white space one blank, none at either end.
std::string Collapsed(std::string_view Raw)
{
    // A blank is written only when another character follows it, so none ends the result; the test
    // for an empty Result keeps one from starting it. " a \r\n b " gives "a b".
    std::string Result;
    bool Blank = false;
    for (char C : Raw) {
        if (IsWhite(C)) {
            Blank = true;
            continue;
        }
        if (Blank && !Result.empty())
            Result += ' ';
        Blank = false;
        Result += C;
    }
    return Result;
}

// The lines of a code block: "\n" between them, without the blank lines at either end, the
// blanks that end a line, and the indentation every other line shares.
std::string CodeBlockText(std::string_view Raw)
{
    // The lines are views into Unified, which must not change once they are taken.
    std::vector<std::string_view> Lines;
    std::string Unified;
    Unified.reserve(Raw.size());
    for (size_t P = 0; P < Raw.size(); ++P) {
        // CR LF and a lone CR each become one "\n", so the loop below has a single line end to
        // look for.
        if (Raw[P] == '\r') {
            Unified += '\n';
            if (P + 1 < Raw.size() && Raw[P + 1] == '\n')
                ++P;
        } else
            Unified += Raw[P];
    }
    std::string_view All(Unified);
    for (size_t Start = 0;;) {
        size_t End = All.find('\n', Start);
        std::string_view Line = All.substr(Start, End == NoPos ? NoPos : End - Start);
        while (!Line.empty() && IsBlank(Line.back()))
            Line.remove_suffix(1);
        Lines.push_back(Line);
        if (End == NoPos)
            break;
        Start = End + 1;
    }
    // When every line is blank, First meets Last and the result is empty, which the callers take
    // as no code block.
    size_t First = 0;
    size_t Last = Lines.size();
    while (First < Last && Lines[First].empty())
        ++First;
    while (Last > First && Lines[Last - 1].empty())
        --Last;
    // The smallest indentation among the lines that hold text; a tab counts as one character.
    // Lines indented by 4 and 6 give 4, so they come out with 0 and 2. Empty lines are passed
    // over, as they would force it to 0.
    size_t Indent = NoPos;
    for (size_t I = First; I < Last; ++I) {
        if (Lines[I].empty())
            continue;
        size_t Blanks = 0;
        while (Blanks < Lines[I].size() && IsBlank(Lines[I][Blanks]))
            ++Blanks;
        Indent = std::min(Indent, Blanks);
    }
    std::string Result;
    for (size_t I = First; I < Last; ++I) {
        if (I > First)
            Result += '\n';
        // An empty line is shorter than a shared indentation above 0, and substr throws when it
        // starts past the end.
        if (!Lines[I].empty())
            Result.append(Lines[I].substr(Indent));
    }
    return Result;
}

// Summary also takes the text that stands outside any section. Param, TypeParam, Exception and
// SeeAlso are lists with one text for each entry.
enum class TSection { Summary, Remarks, Param, TypeParam, Returns, Value, Exception, SeeAlso, Abstract, Deprecated };

// What can be open inside a section; the last four are containers.
enum class TOpen : uint8_t { Bold, Italic, List, Item, Term, Description };
// Must equal the number of TOpen values, since the arrays that count open entries are indexed by
// them.
constexpr size_t OpenKinds = 6;

// Relies on the containers standing last in TOpen, from List on.
bool IsContainer(TOpen Kind) { return Kind >= TOpen::List; }

// An entry that wrote no piece is still pushed, so that its closing tag finds it: in
// "<b><b>x</b>y</b>" the first "</b>" takes away the inner entry and y stays bold.
struct TOpenEntry {
    TOpen FKind;
    bool FEmitted;     // false for a bold in bold, a list too deep: nothing to close
    size_t FContainer; // index of the innermost container at or below this entry, or NoPos
};

// White space and breaks wait until the next content, so that none ends a section.
enum class TPending : uint8_t { None, Space, Line, Paragraph };
// Text that goes into one piece instead of being parsed.
enum class TCapture : uint8_t { None, Code, CodeBlock, Link };

// Block pieces separate text by themselves, so Flush drops white space next to them. Bold and
// italic are not among them: a blank beside those is part of the text.
bool IsBlockStart(TDocPieceKind Kind)
{
    return Kind == TDocPieceKind::ListStart || Kind == TDocPieceKind::ItemStart || Kind == TDocPieceKind::TermStart ||
           Kind == TDocPieceKind::DescriptionStart;
}

bool IsBlockEnd(TDocPieceKind Kind)
{
    return Kind == TDocPieceKind::ListEnd || Kind == TDocPieceKind::ItemEnd || Kind == TDocPieceKind::TermEnd ||
           Kind == TDocPieceKind::DescriptionEnd;
}

// The table follows the order of TOpen. Its ListStart only holds the place, because Push leaves
// the start of a list to OpenList, which knows the list's kind.
TDocPieceKind StartOf(TOpen Kind)
{
    const TDocPieceKind Starts[] = {TDocPieceKind::BoldStart, TDocPieceKind::ItalicStart,
                                    TDocPieceKind::ListStart, TDocPieceKind::ItemStart,
                                    TDocPieceKind::TermStart, TDocPieceKind::DescriptionStart};
    return Starts[static_cast<size_t>(Kind)];
}

TDocPieceKind EndOf(TOpen Kind)
{
    const TDocPieceKind Ends[] = {TDocPieceKind::BoldEnd, TDocPieceKind::ItalicEnd, TDocPieceKind::ListEnd,
                                  TDocPieceKind::ItemEnd, TDocPieceKind::TermEnd,   TDocPieceKind::DescriptionEnd};
    return Ends[static_cast<size_t>(Kind)];
}

// The parser for one body. Its state is set up once, so each body needs an object of its own; the
// body and the TDocComment it fills must outlive it.
class TDocParser {
public:
    TDocParser(std::string_view Body, TDocComment& Doc) : B(Body), D(Doc)
    {
        // Every "(" with its ")", found once, so that no @-tag scans ahead for its end.
        std::vector<size_t> Open;
        // A ")" pairs with the latest open "(", one without a partner is passed over, and a "("
        // without a partner keeps NoPos. In "(a(b)" the ")" at 4 belongs to the "(" at 2, and the
        // one at 0 stays open. Entries are added in the order of their "(", which the binary
        // search of MatchOf needs.
        for (size_t P = 0; P < B.size(); ++P) {
            if (B[P] == '(') {
                Open.push_back(FParens.size());
                FParens.push_back({P, NoPos});
            } else if (B[P] == ')' && !Open.empty()) {
                FParens[Open.back()].second = P;
                Open.pop_back();
            }
        }
        // NoPos as the start of a search means that none was made for this delimiter yet.
        FDelimiterSearch.fill({NoPos, NoPos});
    }

    // The closing EndSection writes what the end of the body left open: an unfinished capture and
    // the ends of formatting and lists.
    void Parse()
    {
        Run(0, B.size());
        EndSection();
    }

private:
    std::string_view B;
    TDocComment& D;
    std::vector<std::pair<size_t, size_t>> FParens;
    // Per delimiter of @longcode, where the last search began and what it found.
    std::array<std::pair<size_t, size_t>, 256> FDelimiterSearch;

    TSection FSection = TSection::Summary;
    // The index of the current entry when the section is a list; 0 and without meaning for the
    // others.
    size_t FEntry = 0;
    TXmlTag FSectionTag = TXmlTag::Unknown; // the tag whose close ends the section
    // True for an @-section written without parentheses, which reaches to the next blank line, the
    // next section or the close of any XML section.
    bool FParagraphScoped = false;

    std::vector<TOpenEntry> FStack;
    // How many entries of each kind FStack holds, unemitted ones included. Push and Pop keep it in
    // step, which spares walking the stack.
    std::array<size_t, OpenKinds> FCount{};
    // The stack as the innermost @-tag's parentheses found it: what they may not close.
    size_t FBase = 0;
    std::array<size_t, OpenKinds> FBaseCount{};
    // Above 0 inside the parentheses of an @-tag, where no section may begin or end.
    size_t FRegionDepth = 0;

    // The strongest separation seen since the last piece; Flush writes or drops it.
    TPending FPending = TPending::None;
    TCapture FCapture = TCapture::None;
    std::string FCaptured;
    std::string FLinkTarget;

    // Gives the list a section adds its entries to, or nullptr when the section is a single text.
    // Target relies on the sections without a list being named in its own switch.
    std::vector<TDocEntry>* Entries(TSection Section)
    {
        switch (Section) {
        case TSection::Param:
            return &D.FParameters;
        case TSection::TypeParam:
            return &D.FTypeParameters;
        case TSection::Exception:
            return &D.FExceptions;
        case TSection::SeeAlso:
            return &D.FSeeAlso;
        default:
            return nullptr;
        }
    }

    // Looked up each time: an entry added to the list of the current one moves it.
    TDocText& Target()
    {
        switch (FSection) {
        case TSection::Remarks:
            return D.FRemarks;
        case TSection::Returns:
            return D.FReturns;
        case TSection::Value:
            return D.FValue;
        case TSection::Abstract:
            return D.FAbstract;
        case TSection::Deprecated:
            return D.FDeprecatedMessage;
        case TSection::Summary:
            return D.FSummary;
        default:
            return (*Entries(FSection))[FEntry].FText;
        }
    }

    // A section that already has text goes on with a new paragraph: text after "</remarks>" is set
    // off from the summary text before "<remarks>". Whatever was pending for the section left
    // behind is dropped.
    void SwitchTo(TSection Section, size_t Entry)
    {
        FSection = Section;
        FEntry = Entry;
        FPending = Target().Empty() ? TPending::None : TPending::Paragraph;
    }

    // Sections do not nest: the current one ends first. A list section gains a new entry each
    // time, even for a name it has already, and the entry must exist before SwitchTo asks for its
    // text.
    void BeginSection(TSection Section, TXmlTag Tag, bool ParagraphScoped, std::string_view Name)
    {
        EndSection();
        size_t Entry = 0;
        if (std::vector<TDocEntry>* List = Entries(Section)) {
            List->push_back(TDocEntry{std::string(Name), TDocText()});
            Entry = List->size() - 1;
        }
        SwitchTo(Section, Entry);
        FSectionTag = Tag;
        FParagraphScoped = ParagraphScoped;
    }

    // The order matters: the captured text belongs inside what is open, and both the capture and
    // the closing pieces must reach the old section before the switch. Callers are outside
    // parentheses, so emptying the stack takes nothing from an enclosing region.
    void EndSection()
    {
        EndCapture();
        CloseDownTo(0);
        FSectionTag = TXmlTag::Unknown;
        FParagraphScoped = false;
        SwitchTo(TSection::Summary, 0);
    }

    // Only strengthens what is pending, by the order of TPending: a blank after a line break
    // leaves the line break.
    void Raise(TPending Pending) { FPending = std::max(FPending, Pending); }

    // A second break before any content makes a paragraph, also with blanks between the two,
    // because a blank does not weaken the first.
    void LineBreak()
    {
        FPending = FPending == TPending::Line ? TPending::Paragraph : std::max(FPending, TPending::Line);
    }

    // Writes what is pending in front of the next piece; a block start takes none of it.
    void Flush(bool BlockStart)
    {
        TPending Pending = FPending;
        FPending = TPending::None;
        TDocText& Text = Target();
        // Nothing is written at the start of a text, so a section does not begin with a blank or a
        // break.
        if (Pending == TPending::None || Text.Empty() || BlockStart)
            return;
        TDocPieceKind Last = Text.FPieces.back().FKind;
        // Directly after a block start nothing is needed; after a block end a blank is dropped,
        // but a line or paragraph break is kept.
        if (IsBlockStart(Last) || (IsBlockEnd(Last) && Pending == TPending::Space))
            return;
        if (Pending == TPending::Space)
            Text.AddText(" ");
        else
            Text.Add(Pending == TPending::Line ? TDocPieceKind::LineBreak : TDocPieceKind::ParagraphBreak);
    }

    size_t Container() const { return FStack.empty() ? NoPos : FStack.back().FContainer; }

    void Push(TOpen Kind, bool Emitted)
    {
        size_t Index = FStack.size();
        // A container names itself, anything else takes over the container below it. For a list,
        // an item and a bold in that item the values are 0, 1 and 1, so Container needs no search.
        FStack.push_back({Kind, Emitted, IsContainer(Kind) ? Index : Container()});
        ++FCount[static_cast<size_t>(Kind)];
        if (Emitted && Kind != TOpen::List)
            Target().Add(StartOf(Kind));
    }

    // The stack must not be empty. The end piece goes to the current section, so entries have to
    // be closed before the section changes.
    void Pop()
    {
        TOpenEntry Entry = FStack.back();
        FStack.pop_back();
        --FCount[static_cast<size_t>(Entry.FKind)];
        if (Entry.FEmitted)
            Target().Add(EndOf(Entry.FKind));
    }

    // Leaves the lowest Size entries open and closes from the innermost outwards, which keeps
    // start and end pieces properly nested.
    void CloseDownTo(size_t Size)
    {
        while (FStack.size() > Size)
            Pop();
    }

    // Closes the innermost open Kind and what is open inside it; nothing when the current
    // parentheses hold no open Kind.
    void CloseTo(TOpen Kind)
    {
        size_t K = static_cast<size_t>(Kind);
        // Equal counts mean that no Kind was opened since the region began, so a "</b>" inside
        // @bold(...) cannot close the bold around it. Past this test the loop is sure to find its
        // entry before the stack runs out.
        if (FCount[K] == FBaseCount[K])
            return;
        for (;;) {
            TOpen Top = FStack.back().FKind;
            Pop();
            if (Top == Kind)
                return;
        }
    }

    // Text directly inside a list goes into an item of its own.
    void EnsureItem()
    {
        size_t C = Container();
        // A list too deep wrote no start piece, so it gets no items either; its text joins what is
        // open around it.
        if (C != NoPos && FStack[C].FKind == TOpen::List && FStack[C].FEmitted) {
            Flush(true);
            Push(TOpen::Item, true);
        }
    }

    // To be called before a piece that is inline content or a code block. The item must open
    // first, or the pending blank would be written between the list's start and the item's.
    void Content()
    {
        EnsureItem();
        Flush(false);
    }

    // While capturing, text only gathers; the pending break and a missing item are dealt with when
    // the capture ends.
    void EmitText(std::string_view Text)
    {
        if (FCapture != TCapture::None) {
            FCaptured.append(Text);
            return;
        }
        Content();
        Target().AddText(Text);
    }

    void OpenInline(TOpen Kind)
    {
        Content();
        // Only the outermost bold or italic writes its pieces; one inside another of its kind is
        // just counted.
        Push(Kind, FCount[static_cast<size_t>(Kind)] == 0);
    }

    void OpenList(std::string_view Type)
    {
        // A list directly inside a list is put into an item of its own, so a list's direct
        // children are items.
        EnsureItem();
        Flush(true);
        // Lists that were not emitted count as well: with 8 open, the ninth and what lies deeper
        // write no list pieces.
        bool Emitted = FCount[static_cast<size_t>(TOpen::List)] < MaxListDepth;
        Push(TOpen::List, Emitted);
        if (Emitted)
            Target().AddListStart(Type == "number"  ? TDocListKind::Number
                                  : Type == "table" ? TDocListKind::Table
                                                    : TDocListKind::Bullet);
    }

    // Closes the innermost container when it is one of Kinds and the current parentheses
    // opened it.
    template <size_t N>
    void CloseContainer(const std::array<TOpen, N>& Kinds)
    {
        // Comparing with FBase keeps a tag inside parentheses from closing a container that was
        // open before them.
        size_t C = Container();
        if (C != NoPos && C >= FBase && std::find(Kinds.begin(), Kinds.end(), FStack[C].FKind) != Kinds.end())
            CloseDownTo(C);
    }

    // Whether what is open inside the innermost container, a Kind, could be closed, so
    // that a part of it can begin.
    bool InsideContainer(TOpen Kind)
    {
        size_t C = Container();
        if (C == NoPos || FStack[C].FKind != Kind || !FStack[C].FEmitted)
            return false;
        // Closes formatting left open inside the container, but nothing below FBase. In an item,
        // @bold(<term>x</term>) leaves the outer bold in between, so the answer is false and x
        // stays plain bold text.
        CloseDownTo(std::max(C + 1, FBase));
        return FStack.size() == C + 1;
    }

    // A new item ends the one before it, so "<item>a<item>b" gives two items. A term or
    // description is closed first, since it lies inside the item. Outside an emitted list the tag
    // is dropped and its text kept.
    void OpenItem()
    {
        CloseContainer(std::array<TOpen, 2>{TOpen::Term, TOpen::Description});
        CloseContainer(std::array<TOpen, 1>{TOpen::Item});
        if (InsideContainer(TOpen::List)) {
            Flush(true);
            Push(TOpen::Item, true);
        }
    }

    // A new part ends the part before it but stays in the same item, which pairs a term with its
    // description. A part directly inside a list gets its item from EnsureItem.
    void OpenItemPart(TOpen Kind)
    {
        CloseContainer(std::array<TOpen, 2>{TOpen::Term, TOpen::Description});
        EnsureItem();
        if (InsideContainer(TOpen::Item)) {
            Flush(true);
            Push(Kind, true);
        }
    }

    // The target is copied, because a caller may pass a view of a local string. What was pending
    // stays so and is written in front of the finished piece.
    void BeginCapture(TCapture Capture, std::string_view LinkTarget = {})
    {
        FCapture = Capture;
        FCaptured.clear();
        FLinkTarget.assign(LinkTarget);
    }

    // Does nothing without a capture, so callers need not ask first. A link with a target is
    // written even without text; empty code writes nothing and opens no item; a link without a
    // target becomes plain text.
    void EndCapture()
    {
        TCapture Capture = FCapture;
        if (Capture == TCapture::None)
            return;
        FCapture = TCapture::None;
        std::string Text = Capture == TCapture::CodeBlock ? CodeBlockText(FCaptured) : Collapsed(FCaptured);
        FCaptured.clear();
        if (Capture == TCapture::Link && !FLinkTarget.empty()) {
            Content();
            Target().Add(TDocPieceKind::Link, Text, FLinkTarget);
        } else if (!Text.empty()) {
            Content();
            if (Capture == TCapture::Link)
                Target().AddText(Text);
            else
                Target().Add(Capture == TCapture::Code ? TDocPieceKind::Code : TDocPieceKind::CodeBlock, Text);
        }
    }

    size_t MatchOf(size_t Open) const
    {
        // A pair with 0 as its second part sorts no later than the entry of this "(", whatever its
        // partner, so lower_bound stops right on it.
        auto It = std::lower_bound(FParens.begin(), FParens.end(), std::make_pair(Open, size_t(0)));
        return It != FParens.end() && It->first == Open ? It->second : NoPos;
    }

    // The first Delimiter at From or after that a ")" follows, or NoPos.
    size_t FindDelimiter(char Delimiter, size_t From)
    {
        std::pair<size_t, size_t>& Search = FDelimiterSearch[static_cast<unsigned char>(Delimiter)];
        // A search from 10 that found 50 also answers for each start from 10 to 50, as nothing
        // suitable lies between. A failed search holds NoPos, which is above any start, so a body
        // full of unfinished @longcode tags is not scanned again for each.
        if (Search.first != NoPos && Search.first <= From && Search.second >= From)
            return Search.second;
        size_t Found = From;
        for (;; ++Found) {
            Found = B.find(Delimiter, Found);
            if (Found == NoPos || (Found + 1 < B.size() && B[Found + 1] == ')'))
                break;
        }
        Search = {From, Found};
        return Found;
    }

    // Parses the inside of an @-tag's parentheses as a region that cannot close what was open
    // before it. The stack leaves with the height it came with, so the caller can pop its own
    // entry. The old limits are put back for the region around it.
    void RunRegion(size_t From, size_t To)
    {
        size_t SavedBase = FBase;
        std::array<size_t, OpenKinds> SavedCount = FBaseCount;
        FBase = FStack.size();
        FBaseCount = FCount;
        ++FRegionDepth;
        Run(From, To);
        EndCapture();
        CloseDownTo(FBase);
        --FRegionDepth;
        FBase = SavedBase;
        FBaseCount = SavedCount;
    }

    // Each reader moves P past what it took and gives true, or leaves P alone and gives false. A
    // refused "<", "&" or "@" then becomes text together with what follows, so every round
    // advances.
    void Run(size_t P, size_t To)
    {
        while (P < To) {
            char C = B[P];
            if (C == '<' && TryTag(P, To))
                continue;
            if (C == '&' && TryEntity(P, To))
                continue;
            // Inside a capture an "@" is plain text, whereas entities are still decoded and tags
            // still recognised there.
            if (C == '@' && FCapture == TCapture::None && TryAtTag(P, To))
                continue;
            if (IsWhite(C)) {
                Whitespace(P, To);
                continue;
            }
            size_t Q = P + 1;
            while (Q < To && !IsSpecial(B[Q]))
                ++Q;
            EmitText(B.substr(P, Q - P));
            P = Q;
        }
    }

    void Whitespace(size_t& P, size_t To)
    {
        size_t Q = P;
        int LineEnds = 0;
        while (Q < To && IsWhite(B[Q])) {
            // The CR of a CR LF is passed over and its LF counted, so the pair is one line end.
            // Counting stops at 2, as only "one" and "more than one" differ.
            if (B[Q] == '\n' || (B[Q] == '\r' && !(Q + 1 < To && B[Q + 1] == '\n')))
                LineEnds = std::min(LineEnds + 1, 2);
            ++Q;
        }
        // A code block keeps its white space for CodeBlockText to lay out; for the other captures
        // one blank is enough, since Collapsed merges them anyway.
        if (FCapture == TCapture::CodeBlock)
            FCaptured.append(B.substr(P, Q - P));
        else if (FCapture != TCapture::None)
            FCaptured += ' ';
        else if (LineEnds >= 2) {
            // A blank line ends an @-section without parentheses, but not from within a nested tag
            // such as @bold(...), whose region still has entries to close.
            if (FParagraphScoped && FRegionDepth == 0)
                EndSection();
            Raise(TPending::Paragraph);
        } else
            Raise(TPending::Space);
        P = Q;
    }

    // The decoded character goes out as text and is not scanned again, so "&lt;b&gt;" shows "<b>"
    // and opens nothing.
    bool TryEntity(size_t& P, size_t To)
    {
        std::string Text;
        size_t End = ReadEntity(B, P, To, Text);
        if (End == NoPos)
            return false;
        EmitText(Text);
        P = End;
        return true;
    }

    bool TryTag(size_t& P, size_t To)
    {
        TTag Tag;
        if (!ReadTag(B, P, To, Tag))
            return false;
        // Keeps the "<T>" of "TList<T>" as text: an unknown tag right behind a word is more likely
        // a type parameter. Other unknown tags are dropped and the text around them kept.
        if (Tag.FTag == TXmlTag::Unknown && !Tag.FClose && P > 0 && IsIdentChar(B[P - 1]))
            return false;
        P = Tag.FEnd;
        if (FCapture == TCapture::None) {
            HandleTag(Tag);
            return true;
        }
        // Indexed by TCapture: the tag whose close ends each kind of capture. Other tags inside a
        // capture are left out of its text.
        const TXmlTag Ends[] = {TXmlTag::Unknown, TXmlTag::C, TXmlTag::Code, TXmlTag::See};
        if (Tag.FClose && Tag.FTag == Ends[static_cast<size_t>(FCapture)])
            EndCapture();
        else if (IsXmlSection(Tag.FTag) && FRegionDepth == 0) {
            // A section tag ends a capture whose close is missing, so that an unclosed "<c>" does
            // not swallow the sections after it.
            EndCapture();
            HandleTag(Tag);
        }
        return true;
    }

    void HandleSectionTag(const TTag& Tag, TSection Section, std::string_view NameAttribute)
    {
        if (Tag.FClose) {
            // A close that does not match the open section is ignored, except that any of them
            // ends a paragraph-scoped one: in "<summary>A @param X text</summary>" the close ends
            // the section of X.
            if (FRegionDepth == 0 && (FSectionTag == Tag.FTag || FParagraphScoped))
                EndSection();
            return;
        }
        if (FRegionDepth > 0)
            return;
        // Sections without a name pass an empty attribute name. No attribute can have that, so
        // their name is empty.
        BeginSection(Section, Tag.FTag, false, DecodeEntities(Tag.Attribute(NameAttribute)));
        if (Tag.FSelfClose)
            EndSection();
    }

    void HandleTag(const TTag& Tag)
    {
        // A self-closing tag neither opens nor closes: "<b/>" has no effect.
        bool Opens = !Tag.FClose && !Tag.FSelfClose;
        switch (Tag.FTag) {
        case TXmlTag::Summary:
            return HandleSectionTag(Tag, TSection::Summary, {});
        case TXmlTag::Remarks:
            return HandleSectionTag(Tag, TSection::Remarks, {});
        case TXmlTag::Returns:
            return HandleSectionTag(Tag, TSection::Returns, {});
        case TXmlTag::Value:
            return HandleSectionTag(Tag, TSection::Value, {});
        case TXmlTag::Param:
            return HandleSectionTag(Tag, TSection::Param, "name");
        case TXmlTag::TypeParam:
            return HandleSectionTag(Tag, TSection::TypeParam, "name");
        case TXmlTag::Exception:
            return HandleSectionTag(Tag, TSection::Exception, "cref");
        case TXmlTag::SeeAlso:
            // The self-closing form adds its entry without ending the current section, whose text
            // goes on after it. FEntry is an index, so it stays right even when the list grows.
            if (Tag.FSelfClose)
                D.FSeeAlso.push_back(TDocEntry{DecodeEntities(Tag.Attribute("cref")), TDocText()});
            else
                HandleSectionTag(Tag, TSection::SeeAlso, "cref");
            return;
        case TXmlTag::See: {
            // A close that ends a captured link is used up in TryTag; one that arrives here has
            // nothing to end.
            if (Tag.FClose)
                return;
            bool HasWord = false;
            std::string Word = DecodeEntities(Tag.Attribute("langword", &HasWord));
            std::string Cref = DecodeEntities(Tag.Attribute("cref"));
            // cref goes before langword. With an opening tag the text up to "</see>" becomes the
            // link's text; a self-closing one gives a link without text.
            if (!Cref.empty() && Opens)
                BeginCapture(TCapture::Link, Cref);
            else if (!Cref.empty()) {
                Content();
                Target().Add(TDocPieceKind::Link, {}, Cref);
            } else if (HasWord && !Word.empty()) {
                Content();
                Target().Add(TDocPieceKind::Code, Word);
            }
            return;
        }
        case TXmlTag::ParamRef:
        case TXmlTag::TypeParamRef: {
            std::string Name = DecodeEntities(Tag.Attribute("name"));
            if (!Tag.FClose && !Name.empty()) {
                Content();
                Target().Add(TDocPieceKind::ParamRef, Name);
            }
            return;
        }
        case TXmlTag::C:
        case TXmlTag::Code:
            if (Opens)
                BeginCapture(Tag.FTag == TXmlTag::C ? TCapture::Code : TCapture::CodeBlock);
            return;
        case TXmlTag::Para:
            // Both the opening and the closing tag ask for a paragraph, and Raise merges them, so
            // "</para><para>" gives one break.
            Raise(TPending::Paragraph);
            return;
        case TXmlTag::Br:
            if (!Tag.FClose)
                LineBreak();
            return;
        case TXmlTag::B:
        case TXmlTag::I: {
            TOpen Kind = Tag.FTag == TXmlTag::B ? TOpen::Bold : TOpen::Italic;
            if (Tag.FClose)
                CloseTo(Kind);
            else if (Opens)
                OpenInline(Kind);
            return;
        }
        case TXmlTag::List:
            if (Tag.FClose)
                CloseTo(TOpen::List);
            else if (Opens)
                OpenList(Tag.Attribute("type"));
            return;
        case TXmlTag::Item:
            if (Tag.FClose)
                CloseTo(TOpen::Item);
            else if (Opens)
                OpenItem();
            return;
        case TXmlTag::Term:
        case TXmlTag::Description: {
            TOpen Kind = Tag.FTag == TXmlTag::Term ? TOpen::Term : TOpen::Description;
            if (Tag.FClose)
                CloseTo(Kind);
            else if (Opens)
                OpenItemPart(Kind);
            return;
        }
        case TXmlTag::InheritDoc:
            if (!Tag.FClose)
                D.FInheritDoc = true;
            return;
        case TXmlTag::Unknown:
            return;
        }
    }

    // The name after an @-tag without parentheses: on its line or at the start of the next.
    std::string_view NameAfter(size_t& P, size_t To)
    {
        // P ends up behind the name. When the next line does not begin with a name, P stays at the
        // line end, so that Whitespace still sees a blank line there and ends the section.
        while (P < To && IsBlank(B[P]))
            ++P;
        if (P < To && (B[P] == '\r' || B[P] == '\n')) {
            size_t Next = P + ((B[P] == '\r' && P + 1 < To && B[P + 1] == '\n') ? 2 : 1);
            while (Next < To && IsBlank(B[Next]))
                ++Next;
            // A blank line after the tag ends its paragraph: there is no name.
            if (Next < To && IsNameChar(B[Next]))
                P = Next;
        }
        size_t Start = P;
        while (P < To && IsNameChar(B[P]))
            ++P;
        // A generic's type parameters written right after its name (TList<T>, TList{T}),
        // and what follows them (TList<T>.Add), are part of it.
        while (P > Start && P < To && (B[P] == '<' || B[P] == '{')) {
            const char Open = B[P];
            const char Close = Open == '<' ? '>' : '}';
            size_t Q = P + 1;
            int Depth = 1;
            while (Q < To && Depth > 0 &&
                   (IsNameChar(B[Q]) || B[Q] == ',' || B[Q] == ' ' || B[Q] == Open || B[Q] == Close)) {
                Depth += B[Q] == Open ? 1 : B[Q] == Close ? -1 : 0;
                ++Q;
            }
            // Brackets that do not balance are left to the normal scan, with P still in front of
            // them.
            if (Depth != 0)
                break;
            P = Q;
            while (P < To && IsNameChar(B[P]))
                ++P;
        }
        return B.substr(Start, P - Start);
    }

    bool TryAtTag(size_t& P, size_t To)
    {
        // "@@" is the way to write a single "@".
        if (P + 1 < To && B[P + 1] == '@') {
            EmitText("@");
            P += 2;
            return true;
        }
        // An "@" inside a word, as in "name@host", starts no tag.
        if (P > 0 && IsIdentChar(B[P - 1]))
            return false;
        size_t Q = P + 1;
        while (Q < To && IsLetter(B[Q]))
            ++Q;
        if (Q == P + 1 || (Q < To && IsIdentChar(B[Q])))
            return false;
        TAtTag Tag = FindAtTag(B.substr(P + 1, Q - P - 1));
        bool Paren = Q < To && B[Q] == '(';
        size_t Close = Paren ? MatchOf(Q) : NoPos;
        // The partner must lie inside the current region; parentheses were paired over the whole
        // body, so it could also lie beyond To.
        bool Closed = Close != NoPos && Close < To;
        bool Nests = FRegionDepth < MaxRegionDepth;
        switch (Tag) {
        case TAtTag::Unknown:
            return false;
        case TAtTag::Br:
            LineBreak();
            break;
        case TAtTag::Name:
        case TAtTag::ClassName:
            Content();
            Target().Add(Tag == TAtTag::Name ? TDocPieceKind::Name : TDocPieceKind::ClassName);
            break;
        case TAtTag::True:
        case TAtTag::False:
        case TAtTag::Nil:
            Content();
            Target().Add(TDocPieceKind::Code, Tag == TAtTag::True ? "True" : Tag == TAtTag::False ? "False" : "nil");
            break;
        case TAtTag::Code: {
            if (!Closed)
                return false;
            // The text is taken as it stands, so tags, entities and @-tags in it are not read.
            std::string Text = Collapsed(B.substr(Q + 1, Close - Q - 1));
            if (!Text.empty()) {
                Content();
                Target().Add(TDocPieceKind::Code, Text);
            }
            Q = Close + 1;
            break;
        }
        case TAtTag::LongCode: {
            // The delimiter is the character after "("; a letter, a digit, a blank or ")"
            // would make the end ambiguous.
            if (!Paren || Q + 1 >= To || IsWhite(B[Q + 1]) || IsIdentChar(B[Q + 1]) || B[Q + 1] == ')')
                return false;
            // The end is the delimiter followed by ")", so the code may hold unpaired parentheses:
            // "@longcode(# Foo(A; #)" gives "Foo(A;".
            size_t End = FindDelimiter(B[Q + 1], Q + 2);
            // The search runs over the whole body, so an end outside this region has to be refused
            // here.
            if (End == NoPos || End + 1 >= To)
                return false;
            std::string Text = CodeBlockText(B.substr(Q + 2, End - Q - 2));
            if (!Text.empty()) {
                Content();
                Target().Add(TDocPieceKind::CodeBlock, Text);
            }
            Q = End + 2;
            break;
        }
        case TAtTag::Bold:
        case TAtTag::Italic: {
            if (!Closed || !Nests)
                return false;
            // Opened before the region starts, which makes it part of the region's base: nothing
            // inside can close it, and the Pop below is sure to meet this entry.
            OpenInline(Tag == TAtTag::Bold ? TOpen::Bold : TOpen::Italic);
            RunRegion(Q + 1, Close);
            Pop();
            Q = Close + 1;
            break;
        }
        case TAtTag::Link: {
            if (!Closed || !Nests)
                return false;
            size_t Start = Q + 1;
            std::string_view LinkTarget = NameAfter(Start, Close);
            // "@link(TFoo the class)" has the target TFoo and the text "the class". RunRegion ends
            // the capture begun here.
            BeginCapture(TCapture::Link, LinkTarget);
            RunRegion(Start, Close);
            Q = Close + 1;
            break;
        }
        default: {
            // A section: not inside parentheses, where it could not end what is open.
            if (FRegionDepth > 0 || (Paren && !Closed))
                return false;
            const TSection Sections[] = {TSection::Param,   TSection::Returns,  TSection::Exception,
                                         TSection::SeeAlso, TSection::Abstract, TSection::Deprecated};
            // Takes the place of the tag counted from Param: Raises is two places behind it and
            // gives Exception.
            TSection Section = Sections[static_cast<size_t>(Tag) - static_cast<size_t>(TAtTag::Param)];
            bool Named = Tag == TAtTag::Param || Tag == TAtTag::Raises || Tag == TAtTag::See;
            // Set apart from the message, so that a bare @deprecated counts too.
            if (Tag == TAtTag::Deprecated)
                D.FDeprecated = true;
            if (Paren) {
                size_t Start = Q + 1;
                std::string_view Name = Named ? NameAfter(Start, Close) : std::string_view();
                // Not paragraph-scoped: with parentheses the section ends at its ")", and blank
                // lines inside only separate paragraphs.
                BeginSection(Section, TXmlTag::Unknown, false, Name);
                RunRegion(Start, Close);
                EndSection();
                Q = Close + 1;
            } else {
                std::string_view Name = Named ? NameAfter(Q, To) : std::string_view();
                BeginSection(Section, TXmlTag::Unknown, true, Name);
            }
            break;
        }
        }
        P = Q;
        return true;
    }
};

} // namespace

bool IsDocMarkup(std::string_view Body, TDocCommentForm Form)
{
    if (Form == TDocCommentForm::TripleSlash)
        return true;
    size_t P = 0;
    while (P < Body.size() && IsWhite(Body[P]))
        ++P;
    TTag Tag;
    // An XML tag counts only when it is known and comes first in the body; an @-tag counts
    // anywhere.
    if (P < Body.size() && Body[P] == '<' && ReadTag(Body, P, Body.size(), Tag) && Tag.FTag != TXmlTag::Unknown)
        return true;
    // The tests follow those at the start of TryAtTag and must stay in step with them. Parentheses
    // are not looked at, so "@code" counts even where the parser leaves it as text.
    for (P = Body.find('@'); P != NoPos; P = Body.find('@', P + 1)) {
        if (P + 1 < Body.size() && Body[P + 1] == '@') {
            // Passes over the second "@" as well, so "@@param" does not count as a tag.
            ++P;
            continue;
        }
        if (P > 0 && IsIdentChar(Body[P - 1]))
            continue;
        size_t Q = P + 1;
        while (Q < Body.size() && IsLetter(Body[Q]))
            ++Q;
        if ((Q == Body.size() || !IsIdentChar(Body[Q])) && FindAtTag(Body.substr(P + 1, Q - P - 1)) != TAtTag::Unknown)
            return true;
    }
    return false;
}

TDocComment ParseDocComment(std::string_view Body)
{
    TDocComment Doc;
    TDocParser(Body, Doc).Parse();
    return Doc;
}
