// The written memory file: its text, its groups' keys and their JSON types, and the
// dialogs it is chosen through.
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QPushButton>
#include <QStandardPaths>
#include <cmath>
#include <limits>

#include "memfiles/memory_file.h"
#include "memfiles_fixture.h"

class MemfilesFormat : public MemfilesTest {
protected:
    // Exports through the dialog's Ok into out.q7x and returns the text.
    QByteArray exportText(const MemoryGroups& groups)
    {
        // The answer has to be set before Ok is clicked, because the chooser replies at once
        // during the click and an unset answer means the user cancelled.
        chooser.saveAnswer = path("out.q7x");
        WFileData::openFor(groups)->buOk->click();
        // Without this the closed dialog would still be waiting for deletion when the same test
        // exports a second time.
        settle();
        // A missing file reads as empty bytes, so an export that wrote nothing shows up as a text
        // mismatch.
        return readFile(path("out.q7x"));
    }
};

TEST_F(MemfilesFormat, SettingsAloneGiveThisCompactText)
{
    Settings_Vars::bDecPer = true;
    Settings_Vars::fDate = "D.MY";
    Settings_Vars::fixMode = "SCI";
    Settings_Vars::nDecs = 4;
    Settings_Vars::nDigits = 12;
    // The five flags choose stack, financial, registers, program and settings, in that order. The
    // whole text is compared, so key order, missing spaces and the absence of a final line break
    // all count.
    EXPECT_EQ(
        exportText({false, false, false, false, true}),
        R"({"ID":"Q7X","LOGIC":"RPN","SETT":{"DATE":"D.MY","DECS":4,"FIXM":"SCI","NDIG":12,"NXX":true},)"
        R"("TYPE":"MEMORY"})");
}

TEST_F(MemfilesFormat, StackAndFinancialGroupsHoldTheirValuesWithTheirTypes)
{
    // The arguments go to X, Y, Z and T. 5e-324 is the smallest positive double, and 0.1 + 0.2 is
    // 0.30000000000000004, which needs all 17 digits to come back equal.
    stack(1.5, -2.25, 1e308, 5e-324);
    LastX() = 0.1 + 0.2;
    TvmBrain& fin = *Calculator::Fin;
    fin.N = 360;
    fin.xI = 0.5;
    fin.PV = -100000;
    fin.PMT = 599.55;
    fin.FV = 0;
    fin.Begin = true;
    fin.Odd = false;
    fin.Group = 12;
    const QByteArray text = exportText({true, true, false, false, false});
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_FALSE(text.contains(' '));

    const QJsonObject root = jsonOf(text);
    // QJsonObject returns its keys sorted, so the expected lists are alphabetical. REG, PRG and
    // SETT must be absent, not empty, when they were not chosen.
    EXPECT_EQ(root.keys(), (QStringList{"FIN", "ID", "LOGIC", "STK", "TYPE"}));
    const QJsonObject stk = root["STK"].toObject();
    EXPECT_EQ(stk.keys(), (QStringList{"LX", "T", "X", "Y", "Z"}));
    EXPECT_EQ(stk["X"].toDouble(), 1.5);
    EXPECT_EQ(stk["Y"].toDouble(), -2.25);
    EXPECT_EQ(stk["Z"].toDouble(), 1e308);
    EXPECT_EQ(stk["T"].toDouble(), 5e-324);
    EXPECT_EQ(stk["LX"].toDouble(), 0.1 + 0.2);

    const QJsonObject f = root["FIN"].toObject();
    EXPECT_EQ(f.keys(), (QStringList{"BEG", "FV", "GRP", "I", "N", "ODD", "PMT", "PV"}));
    EXPECT_EQ(f["N"].toDouble(), 360);
    EXPECT_EQ(f["I"].toDouble(), 0.5);
    EXPECT_EQ(f["PV"].toDouble(), -100000);
    EXPECT_EQ(f["PMT"].toDouble(), 599.55);
    EXPECT_TRUE(f["FV"].isDouble());
    EXPECT_TRUE(f["BEG"].isBool() && f["BEG"].toBool());
    EXPECT_TRUE(f["ODD"].isBool() && !f["ODD"].toBool());
    EXPECT_TRUE(text.contains(R"("GRP":12)"));
}

TEST_F(MemfilesFormat, NoInfinityOrNaNReachesTheFile)
{
    // JSON has no notation for infinity or NaN. An infinity is written as the largest finite
    // double with its sign, and NaN as 0.
    const double inf = std::numeric_limits<double>::infinity();
    stack(inf, -inf, std::nan(""), 0);
    EXPECT_EQ(exportText({true, false, false, false, false}),
              R"({"ID":"Q7X","LOGIC":"RPN","STK":{"LX":0,"T":0,"X":1.7976931348623157e+308,)"
              R"("Y":-1.7976931348623157e+308,"Z":0},"TYPE":"MEMORY"})");
}

TEST_F(MemfilesFormat, RegistersAlwaysCarryAll200KeysWithCounts)
{
    Calculator::StoReg[0] = 7;
    Calculator::StoReg[99] = -0.5;
    Calculator::Nj[5] = 42;
    // 2^63 - 1 has no exact double, so this count only survives if it is written and read as an
    // integer.
    Calculator::Nj[6] = std::numeric_limits<std::int64_t>::max();
    const QJsonObject reg = jsonOf(exportText({false, false, true, false, false}))["REG"].toObject();
    // One hundred R keys for the values and one hundred N keys for the counts, also for registers
    // nobody set.
    ASSERT_EQ(reg.size(), 200);
    // Stop at the first wrong register: a wrong writer would fail on all hundred.
    bool written = true;
    for (int i = 0; written && i < 100; ++i) {
        // Register numbers are padded to two digits, so 5 gives the keys R05 and N05.
        const QString two = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        const bool number = reg["R" + two].isDouble();
        // The fallback of -1 equals none of the counts here, so a missing or non-integer count is
        // noticed.
        const qint64 count = reg["N" + two].toInteger(-1);
        EXPECT_TRUE(number) << i;
        EXPECT_EQ(count, Calculator::Nj[i]) << i;
        written = number && count == Calculator::Nj[i];
    }
    EXPECT_EQ(reg["R00"].toDouble(), 7);
    EXPECT_EQ(reg["R99"].toDouble(), -0.5);
    // An untouched register has the count 1, not 0.
    EXPECT_EQ(reg["N00"].toInteger(), 1);
    EXPECT_EQ(reg["N05"].toInteger(), 42);
}

TEST_F(MemfilesFormat, ProgramCarriesOnlyItsNonEmptyLines)
{
    // A chosen but empty program still writes its group, as an empty object.
    EXPECT_TRUE(exportText({false, false, false, true, false}).contains(R"("PRG":{})"));

    Calculator::PrgLst[1] = "1";
    Calculator::PrgLst[2] = "40";
    Calculator::PrgLst[3] = "43,33,000";
    const QJsonObject prg = jsonOf(exportText({false, false, false, true, false}))["PRG"].toObject();
    EXPECT_EQ(prg.keys(), (QStringList{"001", "002", "003"}));
    EXPECT_EQ(prg["003"].toString(), "43,33,000");
}

TEST_F(MemfilesFormat, SavingOverAFileLeavesExactlyTheNewText)
{
    stack(4, 3, 2, 1);
    const QByteArray fresh = exportText({true, false, false, false, false});
    // The first export is moved aside so that its name is free for the old file written next.
    ASSERT_TRUE(QFile::rename(path("out.q7x"), path("fresh.q7x")));
    // The old content is longer than the new text, so a writer that did not truncate would leave x
    // characters behind.
    writeFile(path("out.q7x"), QByteArray(5000, 'x') + "\n");
    EXPECT_EQ(exportText({true, false, false, false, false}), fresh);
    EXPECT_EQ(jsonOf(fresh)["STK"].toObject()["X"].toDouble(), 4);
    // The listing also shows that saving leaves no temporary or backup file in the folder.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"fresh.q7x", "out.q7x"}));
}

TEST(MemfilesTypes, TextThenMemoryWithOneFilterEach)
{
    Ftypes::_Initialize();
    // The second call must not add the types again, since the memory-file fixture calls this
    // before each test.
    Ftypes::_Initialize();
    const std::vector<Ftypes::FileType> made{{"Text", ".txt"}, {"Memory", ".q7x"}};
    EXPECT_EQ(Ftypes::pAllFileTypes, made);
    EXPECT_EQ(Ftypes::Text(), made[0]);
    EXPECT_EQ(Ftypes::MemType(), made[1]);
    EXPECT_EQ(Ftypes::MemType().filter(), "Memory (*.q7x)");
}

TEST(MemfilesChooser, QtDialogsOfferOnlyMemoryFilesFromTheDocumentsFolder)
{
    Ftypes::_Initialize();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const auto save = File_Actions::QtFileChooser::saveDialog(Ftypes::MemType(), "Memory.q7x");
    const auto open = File_Actions::QtFileChooser::openDialog(Ftypes::MemType());
    for (QFileDialog* dialog : {save.get(), open.get()}) {
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Memory (*.q7x)"});
        // Canonical paths resolve symbolic links, so two spellings of the same folder compare
        // equal.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(documents).canonicalPath());
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
    // Qt adds this suffix to a name typed without one; it is given without the dot.
    EXPECT_EQ(save->defaultSuffix(), "q7x");
    // With this option off, the dialog asks before an existing file is replaced.
    EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
    ASSERT_FALSE(save->selectedFiles().isEmpty());
    EXPECT_EQ(QFileInfo(save->selectedFiles().first()).fileName(), "Memory.q7x");

    EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
}
