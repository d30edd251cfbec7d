#include "writer/HtmlTypePages.h"

#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "writer/BuildContext.h"
#include "writer/HtmlHelpFormat.h"
#include "writer/TopicWalk.h"

#include <functional>

void THtmlUnitFileWriters::WriteUnit(TBuildContext& Build, THelpUnit& Unit, TTextFile& F) const
{
    FInner.WriteUnit(Build, Unit, F);
}

void THtmlUnitFileWriters::WriteConst(TBuildContext& Build, THelpConst& Const, TTextFile& F) const
{
    FInner.WriteConst(Build, Const, F);
}

void THtmlUnitFileWriters::WriteVar(TBuildContext& Build, THelpVar& Var, TTextFile& F) const
{
    FInner.WriteVar(Build, Var, F);
}

void THtmlUnitFileWriters::WriteMethod(TBuildContext& Build, THelpMethod& Method, TTextFile& F) const
{
    FInner.WriteMethod(Build, Method, F);
}

void THtmlUnitFileWriters::WriteProperty(TBuildContext& Build, THelpProperty& Property, TTextFile& F) const
{
    FInner.WriteProperty(Build, Property, F);
}

void ForEachPageType(TBuildContext& Build, const std::function<void(THelpType&)>& Visit)
{
    TTopicWalk Walk(Build);
    const TBuildConfig& Config = Build.Config();
    for (int U = 0; U < Config.UnitCount(); ++U) {
        THelpUnit& Unit = *Config.GetUnit(U);
        for (int I = 0; I < Unit.TypeCount(); ++I)
            if (const TTopic Topic = Walk.Declaration(Unit, I); Topic.Item)
                Visit(static_cast<THelpType&>(*Topic.Item));
    }
}

void MapTypePageTopics(TBuildContext& Build, TBuildShared& Shared)
{
    TTopicWalk Walk(Build);
    const std::function<void(const TTopic&, const std::string&)> Map = [&](const TTopic& Topic,
                                                                            const std::string& File) {
        Shared.FTopicFiles.emplace(TTopicWalk::IdOf(Topic), File);
        Walk.ForEachBelow(Topic, true, [&](const TTopic& Below) {
            Map(Below, File);
            return true;
        });
    };
    ForEachPageType(Build, [&](THelpType& Type) {
        const TTopic Topic{&Type, TTopicKind::Type};
        Map(Topic, THtmlHelpFormat::TopicFile(Topic));
    });
}

void WriteTypePage(TBuildContext& Build, const TTopicWriters& Writers, THelpType& Type, TTextFile& F)
{
    Writers.WriteType(Build, Type, F);
}
