// The tool end to end with "\X", which names the INI file to read instead of the one
// beside the executable, and with the output format that an INI chooses.

#include "platform/ProductInfo.h"
#include "support/HostSystem.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testsupport::Crlf;
using testsupport::ExecutableName;

namespace {

const std::string Banner = std::string("TOLMAR ") + ProductInfo::MakerNotice + "  " + ProductInfo::Version + "\r\n";

/// The executable with an INI of its own beside it, whose one template says "beside", and
/// a folder work/ to run it in.
struct TTool {
    TTool()
    {
        std::filesystem::copy_file(testsupport::TolmarExe(), Dir.Path() + ExecutableName("tolmar"));
        WriteIni("tolmar.ini", "beside");
        Dir.Write("work/u.pas", "unit U;\ninterface\nimplementation\nend.\n");
    }

    /// An INI at Name whose template "Header" (in t/ beside it) holds Text.
    void WriteIni(const std::string& Name, const std::string& Text, const std::string& Extra = std::string())
    {
        const std::string Folder = std::filesystem::path(Name).parent_path().string();
        Dir.Write(Name, "[Templates]\nHeader=t\\header.txt\n" + Extra);
        Dir.Write((Folder.empty() ? "" : Folder + "/") + "t/header.txt", Text + "\r\n");
    }

    int Run(const std::vector<std::string>& Args)
    {
        return testsupport::RunExecutable(Dir.Path() + ExecutableName("tolmar"), Dir.Path() + "work/", Args, "", Out);
    }

    std::string Header() const { return Dir.Read("work/OUT.RTF").substr(0, Dir.Read("work/OUT.RTF").find("\r\n")); }

    testsupport::TempDir Dir;
    std::string Out;
};

TEST(ConfigurationSwitch, NamesTheIniWhoseFolderHoldsItsTemplates)
{
    TTool T;
    T.WriteIni("work/conf/alt.ini", "from the current folder");
    T.WriteIni("conf/alt.ini", "beside the tool");
    T.WriteIni("other/other.ini", "other beside the tool");
    // A name is taken from the current folder first, else from the executable's folder.
    EXPECT_EQ(T.Run({"\\v-1", "\\xconf\\alt.ini", "\\hOUT"}), 0) << T.Out;
    EXPECT_EQ(T.Header(), "from the current folder");
    EXPECT_EQ(T.Run({"\\v-1", "\\Xother\\other.ini", "\\hOUT"}), 0) << T.Out;
    EXPECT_EQ(T.Header(), "other beside the tool");
    // A path with its root is taken as it is; only the first "\X" counts.
    EXPECT_EQ(T.Run({"\\v-1", "\\X" + T.Dir.Path() + "conf/alt.ini", "\\xother\\other.ini", "\\hOUT"}), 0) << T.Out;
    EXPECT_EQ(T.Header(), "beside the tool");
    EXPECT_EQ(T.Run({"\\v-1", "\\hOUT"}), 0) << T.Out;
    EXPECT_EQ(T.Header(), "beside");
}

TEST(ConfigurationSwitch, AMissingIniIsReportedAndTheRunGoesOn)
{
    TTool T;
    EXPECT_EQ(T.Run({"\\xnone\\none.ini", "\\uu.pas", "\\hOUT", "\\v0"}), 1);
    EXPECT_EQ(T.Out, Banner + "ERROR: Configuration file not found: NONE\\NONE.INI\r\n"
                              "Adding unit: U.PAS\r\n"
                              "Building to file: OUT.RTF\r\nUnable to locate template: Header\r\n"
                              "Unable to locate template: Contents\r\nUnable to locate template: UnitJump\r\n"
                              "Unable to locate template: UnitPage\r\n"
                              "Building to file: OUT.HPJ\r\nUnable to locate template: HPJ\r\n");
    EXPECT_EQ(T.Run({"\\x", "\\hOUT", "\\v-1"}), 1);
    EXPECT_EQ(T.Out, Banner + "ERROR: Configuration file not found: \r\n");
}

TEST(ConfigurationSwitch, AFormatThatIsNoneIsReported)
{
    TTool T;
    T.WriteIni("work/html.ini", "{\\rtf1", "[Output]\nFormat=Html\n");
    EXPECT_EQ(T.Run({"\\xhtml.ini", "\\hOUT", "\\v0"}), 1);
    // The help is still built, in the default format.
    EXPECT_EQ(T.Out, Banner + "ERROR: Unknown output format: Html\r\n"
                              "Building to file: OUT.RTF\r\nUnable to locate template: Contents\r\n"
                              "Building to file: OUT.HPJ\r\nUnable to locate template: HPJ\r\n");
    EXPECT_EQ(T.Dir.Read("work/OUT.RTF"), Crlf("{\\rtf1\n}\n"));
}

TEST(ConfigurationSwitch, HtmlHelpIsWrittenBesideTheOutputName)
{
    TTool T;
    T.WriteIni("work/html.ini", "<html>", "Footer=t\\footer.txt\n[Output]\nFormat=HtmlHelp\n");
    T.Dir.Write("work/t/footer.txt", "</html>\r\n");
    std::filesystem::create_directory(T.Dir.Path() + "work/help");
    EXPECT_EQ(T.Run({"\\xhtml.ini", "\\uu.pas", "\\hhelp\\lib", "\\v0"}), 0) << T.Out;
    // Without "HHC" and "HHK" no entry of the contents or the index is asked for.
    EXPECT_EQ(T.Out, Banner + "Adding unit: U.PAS\r\n"
                              "Building to file: HELP\\index.html\r\n"
                              "Unable to locate template: Contents\r\nUnable to locate template: UnitJump\r\n"
                              "Building to file: HELP\\LIB.css\r\nUnable to locate template: StyleSheet\r\n"
                              "Unable to locate template: UnitPage\r\n"
                              "Building to file: HELP\\LIB.hhc\r\nUnable to locate template: HHC\r\n"
                              "Building to file: HELP\\LIB.hhk\r\nUnable to locate template: HHK\r\n"
                              "Building to file: HELP\\LIB.hhp\r\nUnable to locate template: HHP\r\n");
    EXPECT_EQ(T.Dir.Read("work/help/U.html"),
              Crlf("<html>\n<p class=\"credit\">") + ProductInfo::CreditText + Crlf("</p>\n</html>\n"));
    for (const char* Name : {"index.html", "LIB.css", "LIB.hhc", "LIB.hhk", "LIB.hhp"})
        EXPECT_TRUE(T.Dir.Exists(std::string("work/help/") + Name)) << Name;
}

} // namespace
