/*
 * Lets a test call a writer on a single item without running a whole build. Each call makes a
 * temporary TItemBuild, which looks up the owner chain for a project, takes its settings and
 * builds a context from them; the call then goes to the writer class and the context is dropped on
 * return. Nothing is kept between calls, so a changed project setting counts from the next call
 * on.
 */
#include "support/WriterCalls.h"

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpProperty.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "writer/DescriptionToRtf.h"
#include "writer/HelpFormat.h"
#include "writer/TopicWriters.h"
#include "writer/TypeTopicWriter.h"

THelpProject* ProjectOf(THelpItem& Item)
{
    // The search starts at the owner, not at Item itself, and the nearest project wins.
    for (TComponent* C = Item.Owner(); C; C = C->Owner())
        if (auto* Project = dynamic_cast<THelpProject*>(C))
            return Project;
    return nullptr;
}

namespace {

TBuildConfig ConfigOf(THelpItem& Item)
{
    THelpProject* Project = ProjectOf(Item);
    // An item without a project still gets a context, from a default-constructed configuration.
    return Project ? Project->BuildConfig() : TBuildConfig();
}

} // namespace

// FContext is built from FConfig, so FConfig must stay declared first: members are initialised in
// declaration order, whatever this list says.
TItemBuild::TItemBuild(THelpItem& Item) : FConfig(ConfigOf(Item)), FContext(FConfig, nullptr) {}

std::string DescriptionToRtf(THelpItem& Item, TTextRef Text, bool AutoLink)
{
    TItemBuild Build(Item);
    return TDescriptionToRtf(Build.Context()).DescriptionToRtf(Item, Text, AutoLink);
}

std::string DeclarationToRtf(THelpItem& Item, TTextRef Text)
{
    TItemBuild Build(Item);
    return TDescriptionToRtf(Build.Context()).DeclarationToRtf(Item, Text);
}

std::string LinkDeclaration(THelpItem& Item, TTextRef Declaration)
{
    TItemBuild Build(Item);
    return TDescriptionToRtf(Build.Context()).LinkDeclaration(Item, Declaration);
}

void WriteTopic(THelpItem& Item, TTextFile& F)
{
    TItemBuild Build(Item);
    TBuildContext& Context = Build.Context();
    const TTopicWriters& Writers = Context.Writers();
    // The first cast that succeeds picks the writer. An item of none of these kinds gets just the
    // credit.
    if (auto* Unit = dynamic_cast<THelpUnit*>(&Item))
        Writers.WriteUnit(Context, *Unit, F);
    else if (auto* Type = dynamic_cast<THelpType*>(&Item))
        Writers.WriteType(Context, *Type, F);
    else if (auto* Const = dynamic_cast<THelpConst*>(&Item))
        Writers.WriteConst(Context, *Const, F);
    else if (auto* Var = dynamic_cast<THelpVar*>(&Item))
        Writers.WriteVar(Context, *Var, F);
    else if (auto* Method = dynamic_cast<THelpMethod*>(&Item))
        Writers.WriteMethod(Context, *Method, F);
    else if (auto* Property = dynamic_cast<THelpProperty*>(&Item))
        Writers.WriteProperty(Context, *Property, F);
    else
        Context.Format().WriteCredit(F);
}

void WriteCredit(THelpItem& Item, TTextFile& F)
{
    TItemBuild Build(Item);
    Build.Context().Format().WriteCredit(F);
}

bool IsVisible(THelpItem& Item)
{
    TItemBuild Build(Item);
    return Build.Context().IsVisible(Item);
}

int VisiblePropertyCount(THelpType& Type)
{
    TItemBuild Build(Type);
    // The type is both the item whose project gives the settings and the subject of the count.
    return TTypeTopicWriter(Build.Context()).VisibleCount(Type, TListKind::Properties);
}

int TotalPropertyCount(THelpType& Type)
{
    TItemBuild Build(Type);
    return TTypeTopicWriter(Build.Context()).TotalCount(Type, TListKind::Properties);
}

int TotalMethodCount(THelpType& Type)
{
    TItemBuild Build(Type);
    return TTypeTopicWriter(Build.Context()).TotalCount(Type, TListKind::Methods);
}

int TotalEventCount(THelpType& Type)
{
    TItemBuild Build(Type);
    return TTypeTopicWriter(Build.Context()).TotalCount(Type, TListKind::Events);
}
