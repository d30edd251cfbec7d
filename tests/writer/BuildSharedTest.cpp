// The shared name index of a build, filled by several threads in shards, answers every
// lookup as the units themselves do (FindInUnitList): the first registration of a name wins
// across units and lists, without regard to letter case, and in the extended reading the
// nearest unit's declaration wins, whatever the number of workers.

#include "model/HelpConst.h"
#include "model/HelpMethod.h"
#include "model/HelpType.h"
#include "model/HelpUnit.h"
#include "model/HelpVar.h"
#include "support/TestSupport.h"
#include "writer/BuildContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace testsupport;

namespace {

std::string Cased(const std::string& Name, int Variant)
{
    std::string Text = Name;
    for (size_t I = 0; I < Text.size(); ++I)
        if ((Variant + I) % 3 == 0 && Text[I] >= 'a' && Text[I] <= 'z')
            Text[I] = static_cast<char>(Text[I] - 'a' + 'A');
        else if (Variant % 2 == 1 && Text[I] >= 'A' && Text[I] <= 'Z')
            Text[I] = static_cast<char>(Text[I] - 'A' + 'a');
    return Text;
}

/// Units enough for the index to be filled on several threads: each declares names of its
/// own, and "Shared<N>" names that several units declare, in other letter cases and as
/// other kinds (a constant here, a variable or a type there, both in one unit), so that
/// which declaration comes first depends on the unit's place and on the kind's list. Units
/// use one another; some enumeration values too.
void AddUnits(TRecordingProject& Project, bool Enums)
{
    constexpr int Units = 12;
    constexpr int OwnNames = 900;
    constexpr int SharedNames = 300;
    for (int U = 0; U < Units; ++U) {
        // Registry order is name order: "Unit07" before "Unit11".
        const std::string Name = std::string("Unit") + (U < 10 ? "0" : "") + std::to_string(U);
        THelpUnit* Unit = AddEmptyUnit(Project, Name);
        for (int I = 0; I < OwnNames; ++I)
            Unit->AddConst(Name + "_Own" + std::to_string(I));
        for (int I = U % 3; I < SharedNames; I += 1 + U % 4) {
            const std::string Shared = Cased("Shared" + std::to_string(I), U + I);
            switch ((U + I) % 4) {
            case 0:
                Unit->AddConst(Shared);
                break;
            case 1:
                Unit->AddVar(Shared);
                Unit->AddType(Cased(Shared, 1));
                break;
            case 2:
                Unit->AddMethod(Shared, false);
                break;
            default:
                if (Enums)
                    Unit->FEnumValues.Add(Shared, new THelpType(Unit));
                else
                    Unit->AddType(Shared);
            }
        }
        Unit->FUses = {"Unit" + std::string((U + 5) % Units < 10 ? "0" : "") + std::to_string((U + 5) % Units),
                       "NoSuchUnit", "Unit03"};
    }
}

TEST(BuildSharedTest, ShardedIndexAnswersAsTheUnitsForAnyNumberOfWorkers)
{
    for (const bool Extended : {false, true}) {
        SCOPED_TRACE(Extended ? "extended" : "classic");
        TRecordingProject Project;
        SetDefaultOptions(Project);
        Project.FOptions.Extended = Extended;
        AddUnits(Project, Extended);
        std::vector<std::string> Probes = {"NoSuchName", "", "Unit00_Own", "shared300"};
        for (int I = 0; I < 300; ++I)
            for (int Variant = 0; Variant < 2; ++Variant)
                Probes.push_back(Cased("Shared" + std::to_string(I), Variant));
        for (int U = 0; U < 12; U += 5)
            Probes.push_back(Cased("Unit" + std::string(U < 10 ? "0" : "") + std::to_string(U) + "_Own17", U));
        std::vector<THelpUnit*> Froms = {nullptr};
        for (int U = 0; U < Project.UnitCount(); ++U)
            Froms.push_back(Project.GetUnit(U));

        std::vector<THelpItem*> OneWorker;
        for (const int Workers : {1, 2, 8, 15}) {
            SCOPED_TRACE(Workers);
            Project.SetWorkers(Workers);
            const TBuildConfig Config = Project.BuildConfig();
            const TBuildShared Shared(Config);
            ASSERT_TRUE(Shared.Complete());
            std::vector<THelpItem*> Found;
            for (THelpUnit* From : Froms)
                for (const std::string& Name : Probes) {
                    THelpItem* Item = Shared.Find(Name, From);
                    ASSERT_EQ(Item, FindInUnitList(Project.FUnits, Name, From, Extended))
                        << Name << " from " << (From ? From->FUnitName : "nowhere");
                    Found.push_back(Item);
                }
            if (Workers == 1)
                OneWorker = Found;
            EXPECT_TRUE(Found == OneWorker);
            // A name several units declare has namesakes; one unit's own name has none.
            EXPECT_EQ(Extended, Shared.HasNamesakes("SHARED12"));
            EXPECT_FALSE(Shared.HasNamesakes("unit04_own3"));
        }
    }
}

// The first registration wins also where a unit registered later sorts first in a shard of
// its own: a unit's name is found in the earliest unit in registry order, its lists read
// constants, variables, routines, types.
TEST(BuildSharedTest, FirstRegistrationWinsAcrossUnitsAndLists)
{
    TRecordingProject Project;
    SetDefaultOptions(Project);
    Project.SetWorkers(4);
    THelpUnit* B = AddEmptyUnit(Project, "B");
    THelpUnit* A = AddEmptyUnit(Project, "A");
    for (int I = 0; I < 6000; ++I) {
        B->AddConst("B" + std::to_string(I));
        A->AddConst("A" + std::to_string(I));
    }
    THelpType* AType = A->AddType("Origin");
    A->AddMethod("ORIGIN2", false);
    THelpVar* AVar = A->AddVar("origin2");
    B->AddConst("ORIGIN");
    THelpConst* BConst = B->AddConst("Only_B");
    const TBuildConfig Config = Project.BuildConfig();
    const TBuildShared Shared(Config);
    ASSERT_TRUE(Shared.Complete());
    EXPECT_EQ(AType, Shared.Find("origin"));
    EXPECT_EQ(AVar, Shared.Find("Origin2"));
    EXPECT_EQ(BConst, Shared.Find("only_b"));
    EXPECT_EQ(nullptr, Shared.Find("Origin3"));
    EXPECT_EQ(A->FConsts.Find("A5999"), Shared.Find("a5999"));
}

} // namespace
