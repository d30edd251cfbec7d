// Scanning speed of TmPasParser over a large body of real Pascal source.
#include "tokenizer/PasParser.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Corpus falls back to generated text when this directory is missing or yields no text, so figures
// from two machines compare only if the corpus line on stderr agrees.
const char* const SourceRoot = "/usr/share/fpcsrc";
constexpr size_t MaxCorpusBytes = 100u * 1024 * 1024;

// Letter case is ignored, so "Unit.PAS" counts, while other extensions such as ".inc" are left
// out.
bool IsPascalFile(const fs::path& Path)
{
    std::string Ext = Path.extension().string();
    std::transform(Ext.begin(), Ext.end(), Ext.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    return Ext == ".pp" || Ext == ".pas";
}

// The scanner expects what the tool hands it: CR LF line ends and no NUL inside.
void AppendAsScannerInput(const std::string& Raw, std::string& Out)
{
    // Prev holds the raw character, not the one written: "a\n\nb" becomes "a\r\n\r\nb", an
    // existing CR LF passes unchanged, and a lone CR gets no LF.
    char Prev = '\0';
    for (char C : Raw) {
        if (C == '\n' && Prev != '\r')
            Out += '\r';
        // SetText receives a bare pointer without a length, so a NUL would end the scan early.
        Out += C == '\0' ? ' ' : C;
        Prev = C;
    }
    // Keeps the last line of one file from joining the first line of the next.
    Out += "\r\n";
}

std::string LoadSourceTree(std::string& Origin)
{
    std::error_code Ec;
    if (!fs::is_directory(SourceRoot, Ec))
        return std::string();
    std::vector<fs::path> Files;
    fs::recursive_directory_iterator It(SourceRoot, fs::directory_options::skip_permission_denied, Ec);
    // Each increment overwrites Ec, so a failed file test merely skips that entry; a failed
    // increment ends the walk and keeps the paths found so far.
    for (; !Ec && It != fs::recursive_directory_iterator(); It.increment(Ec)) {
        if (It->is_regular_file(Ec) && IsPascalFile(It->path()))
            Files.push_back(It->path());
    }
    // A fixed order keeps the figures comparable from run to run.
    std::sort(Files.begin(), Files.end());
    std::string Text;
    size_t Used = 0;
    for (const fs::path& File : Files) {
        // The size is tested between files, so the last one may overshoot; the resize below then
        // cuts it, possibly in the middle of a token.
        if (Text.size() >= MaxCorpusBytes)
            break;
        std::ifstream In(File, std::ios::binary);
        std::string Raw((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        AppendAsScannerInput(Raw, Text);
        ++Used;
    }
    if (Text.size() > MaxCorpusBytes)
        Text.resize(MaxCorpusBytes);
    Origin = std::to_string(Used) + " files under " + SourceRoot;
    return Text;
}

// A stand-in with the usual mix of declarations, comments, strings and numbers.
std::string GeneratePascalText()
{
    const std::string Unit =
        "{ Geometry helpers.\r\n  Kept small on purpose. }\r\n"
        "unit Geom;\r\n\r\ninterface\r\n\r\nuses\r\n  SysUtils, Classes;\r\n\r\n"
        "const\r\n  GEOM_MaxSize = $7FFF; // largest side\r\n  GEOM_Ratio = 1.618E0;\r\n"
        "  GEOM_Name = 'Geometry''s unit'#13#10;\r\n\r\n"
        "type\r\n  TPoint3 = record\r\n    X, Y, Z: Double;\r\n  end;\r\n\r\n"
        "  (* A shape with a published outline. *)\r\n"
        "  TShape = class(TComponent)\r\n  private\r\n    FPoints: array[0..15] of TPoint3;\r\n"
        "    FCount: Integer;\r\n    function GetPoint(Index: Integer): TPoint3;\r\n"
        "  protected\r\n    procedure Changed; virtual;\r\n  public\r\n"
        "    constructor Create(AOwner: TComponent); override;\r\n"
        "    property Points[Index: Integer]: TPoint3 read GetPoint; default;\r\n"
        "  published\r\n    property Count: Integer read FCount write FCount default 0;\r\n"
        "  end;\r\n\r\nimplementation\r\n\r\n"
        "function TShape.GetPoint(Index: Integer): TPoint3;\r\nbegin\r\n"
        "  if (Index < 0) or (Index >= FCount) then\r\n    raise Exception.Create('Bad index');\r\n"
        "  Result := FPoints[Index];\r\nend;\r\n\r\nprocedure TShape.Changed;\r\nbegin\r\n"
        "  FCount := FCount * 2 + 1 div 3;\r\nend;\r\n\r\n"
        "constructor TShape.Create(AOwner: TComponent);\r\nbegin\r\n"
        "  inherited Create(AOwner);\r\n  FillChar(FPoints, SizeOf(FPoints), 0);\r\nend;\r\n\r\nend.\r\n";
    std::string Text;
    // Whole units are appended until 32 MiB is reached, which overshoots by less than one unit, so
    // this reserve avoids any reallocation.
    Text.reserve(32u * 1024 * 1024 + Unit.size());
    while (Text.size() < 32u * 1024 * 1024)
        Text += Unit;
    return Text;
}

const std::string& Corpus()
{
    // Built once, on the first call, so both benchmarks scan the same bytes and the pointer given
    // to SetText stays valid.
    static const std::string Text = [] {
        std::string Origin;
        std::string T = LoadSourceTree(Origin);
        if (T.empty()) {
            T = GeneratePascalText();
            Origin = "generated text";
        }
        std::fprintf(stderr, "Corpus: %zu bytes from %s\n", T.size(), Origin.c_str());
        return T;
    }();
    return Text;
}

template <bool SkipJunk>
void RunScan(benchmark::State& State)
{
    // Fetched ahead of the timed loop, which keeps loading the corpus out of the measurement.
    const std::string& Text = Corpus();
    int64_t Tokens = 0;
    for (auto _ : State) {
        // A new parser for each pass, so no scanning state carries over.
        TmPasParser P;
        P.SetText(Text.c_str());
        unsigned Sum = 0;
        // The end token is counted too, so a text of 10 tokens adds 11 to Tokens.
        do {
            if (SkipJunk)
                P.NextNonJunk();
            else
                P.Next();
            // Using every kind, together with DoNotOptimize, stops the compiler from discarding
            // the scan; unsigned overflow merely wraps.
            Sum += P.FToken.FKind;
            ++Tokens;
        } while (P.FToken.FKind != tokEndOfText);
        benchmark::DoNotOptimize(Sum);
    }
    State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Text.size()));
    // Tokens adds up over all passes; kIsRate divides it by the elapsed time, giving tokens per
    // second.
    State.counters["tokens"] = benchmark::Counter(static_cast<double>(Tokens), benchmark::Counter::kIsRate);
    State.counters["tokens_per_pass"] = static_cast<double>(Tokens) / static_cast<double>(State.iterations());
}

void BM_Next(benchmark::State& State) { RunScan<false>(State); }

void BM_NextNonJunk(benchmark::State& State) { RunScan<true>(State); }

} // namespace

BENCHMARK(BM_Next)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NextNonJunk)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
