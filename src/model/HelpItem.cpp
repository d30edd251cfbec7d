#include "model/HelpItem.h"

#include "console/HelpProject.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "platform/LineList.h"
#include "platform/NameCollation.h"

#include <vector>

THelpItem::THelpItem(TComponent* AOwner) : TComponent(AOwner)
{
    // The nearest item above has made the same walk already.
    for (TComponent* C = AOwner; C; C = C->Owner()) {
        if (auto* Item = dynamic_cast<THelpItem*>(C)) {
            if (!FProjectLink)
                FProjectLink = Item->FProjectLink;
            FUnitLink = Item->FUnitLink;
            FTypeLink = Item->FTypeLink;
            break;
        }
        if (!FProjectLink)
            FProjectLink = dynamic_cast<THelpProject*>(C);
    }
}

THelpItem::~THelpItem() = default;

void THelpItem::GetOptions(TOptions& Options)
{
    if (THelpProject* P = Project())
        Options = P->FOptions;
}

const TOptions& THelpItem::ProjectOptions()
{
    static const TOptions Cleared;
    THelpProject* P = Project();
    return P ? P->FOptions : Cleared;
}

bool THelpItem::ExtendedReading()
{
    THelpProject* P = Project();
    return P && P->Reading() == TReading::Extended;
}

void THelpItem::SetText(TText& Field, std::string_view Text)
{
    if (FUnitLink)
        Field.Assign(FUnitLink->FTexts, Text);
    else
        Field = Text;
}

THelpType* THelpItem::OwnerType() { return FTypeLink; }

THelpUnit* THelpItem::OwnerUnit() { return FUnitLink; }

THelpProject* THelpItem::Project() { return FProjectLink; }

THelpItem* THelpItem::FindItem(const std::string& Name, const TNameLookup* Build)
{
    if (Build)
        return Build->FindInUnits(Name);
    THelpProject* P = Project();
    return P ? P->FindInUnits(Name) : nullptr;
}

void THelpItem::ParseDirectives(const std::string& Directives)
{
    if (Directives.empty())
        return;
    const std::string Text = UpperCase(Directives);
    const TOptions& Options = ProjectOptions();

    // Only the blank separates words, so two blanks give an empty word; as with any
    // line list, a blank at the end (the separator's) adds no empty last word.
    std::string Broken = Text;
    for (char& C : Broken)
        if (C == ' ')
            C = '\n';
    const TLineList Words = SplitLines(Broken);

    auto HasPrefix = [](const std::string& Word, const std::string& Prefix) {
        return !Prefix.empty() && Word.size() > Prefix.size() && Word.compare(0, Prefix.size(), Prefix) == 0;
    };
    for (const std::string& Word : Words) {
        if (Word == Options.ForceInvisible)
            MakeInvisible();
        else if (Word == Options.ForceVisible)
            MakeVisible();
        else if (Word == Options.ScopePrivate)
            FScope = lvPrivate;
        else if (Word == Options.ScopeProtected)
            FScope = lvProtected;
        else if (Word == Options.ScopePublic)
            FScope = lvPublic;
        else if (Word == Options.ScopePublished)
            FScope = lvPublished;
        else if (Word == Options.Storage)
            FStorage = true;
        else if (HasPrefix(Word, Options.CompilerAdd))
            FCompilerAdd.Add(Word.substr(Options.CompilerAdd.size()));
        else if (HasPrefix(Word, Options.CompilerRemove))
            FCompilerRemove.Add(Word.substr(Options.CompilerRemove.size()));
    }
}

void THelpItem::MakeInvisible()
{
    FForceInvisible = true;
    FForceVisible = false;
}

void THelpItem::MakeVisible()
{
    FForceInvisible = false;
    FForceVisible = true;
}

void THelpItem::Parse(TmPasParser&) {}
