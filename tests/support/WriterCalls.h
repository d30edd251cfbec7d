#pragma once

#include "console/HelpProject.h"
#include "model/HelpItem.h"
#include "model/HelpType.h"
#include "platform/FileSystem.h"
#include "platform/TextStore.h"
#include "writer/BuildConfig.h"
#include "writer/BuildContext.h"

#include <string>

// The writers called on one item as the tests use them: with the settings of the item's
// project (the project above it in the owner tree, or none) and a build context of the
// call's own.

/// The project that owns Item, or null.
THelpProject* ProjectOf(THelpItem& Item);

/// A context with the settings of Item's project.
class TItemBuild {
public:
    explicit TItemBuild(THelpItem& Item);
    TBuildContext& Context() { return FContext; }

private:
    TBuildConfig FConfig;
    TBuildContext FContext;
};

std::string DescriptionToRtf(THelpItem& Item, TTextRef Text, bool AutoLink);
std::string DeclarationToRtf(THelpItem& Item, TTextRef Text);
std::string LinkDeclaration(THelpItem& Item, TTextRef Declaration);
/// The topic of Item's kind, with the topics it writes besides (a type's members).
void WriteTopic(THelpItem& Item, TTextFile& F);
/// The credit that closes every topic.
void WriteCredit(THelpItem& Item, TTextFile& F);
bool IsVisible(THelpItem& Item);
int VisiblePropertyCount(THelpType& Type);
int TotalPropertyCount(THelpType& Type);
int TotalMethodCount(THelpType& Type);
int TotalEventCount(THelpType& Type);
