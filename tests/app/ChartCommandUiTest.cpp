/*
 * Exercises the chart command from start to finish against real files. The fixture saves a
 * six-gear record through CVexmorDoc. Each test passes that file to WriteChartPng, or in one suite
 * to the shift-chart and report writers, along with an output path and an ostringstream that
 * collects errors. It then checks the returned status (0 on success, 1 on failure), the exact
 * error text and what is left on disk. Parameterized suites cover outputs that name the gearing
 * file or its ".json" sidecar by their own name or through links. Other tests cover FIFOs,
 * folders, a closed pipe, "-" for standard output, device nodes, ownership and mode, and a full
 * disk. Tests that need root or a mountable small file system skip themselves.
 */
#include <QImage>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <unistd.h>

#include "app/ChartCommand.h"
#include "app/ReportCommand.h"
#include "app/ShiftChartCommand.h"
#include "chart/ChartPainter.h"
#include "core/TopSpeedCalculator.h"
#include "document/CVexmorDoc.h"
#include "framework/FileErrorMessages.h"
#include "support/CaseName.h"
#include "support/ChildProcess.h"
#include "support/ExampleVehicles.h"
#include "support/FifoReader.h"
#include "support/SmallFileSystem.h"
#include "support/TempFolder.h"
#include "support/UiTestFixture.h"

namespace {

// Builds on UiTest's Path helper, turning its QString results into the std::string paths the
// command functions take.
class ChartCommand : public UiTest {
protected:
    // Saves a record filled by SetSixGears as six.vxm and returns its path. OnSaveDocument reports
    // success as an empty optional, so a failed save fails the test, though the path is still
    // returned.
    std::string SaveSixGearFile() {
        VehicleSpec record;
        SetSixGears(record);
        CVexmorDoc doc;
        doc.SetRecord(record);
        const std::string file = Path(QStringLiteral("six.vxm")).toStdString();
        EXPECT_FALSE(doc.OnSaveDocument(file).has_value());
        return file;
    }
    std::string FilePath(const char* name) const {
        return Path(QString::fromUtf8(name)).toStdString();
    }
};

// Checks the start of the PNG signature: 0x89 followed by the letters PNG. It demands more than
// eight bytes, so a file holding only the signature does not pass.
bool IsPng(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() > 8 && bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' &&
           bytes[3] == 'G';
}

// Rebuilds the chart separately from the same file: it reopens the file, computes the top speed
// for its circumference and composes the chart lines with the same colors. The PNG the command
// wrote must then equal that image pixel for pixel.
TEST_F(ChartCommand, WritesTheChartTheWindowComposes) {
    const std::string file = SaveSixGearFile();
    const QString png = Path(QStringLiteral("six.png"));
    // The same ChartColors value goes to both the command and ComposeChart, so any difference in
    // pixels comes from the command's own path.
    const ChartColors colors{0xFFFFFF, 0x808080, 0x0000FF};
    std::ostringstream err;
    ASSERT_EQ(WriteChartPng(file, png.toStdString(), colors, err), 0) << err.str();

    CVexmorDoc doc;
    ASSERT_FALSE(doc.OnOpenDocument(file).has_value());
    VehicleSpec record = doc.Record();
    const TopSpeedResult result = CalculateTopSpeed(record);
    const QImage expected =
        ComposeChart(BuildChartLines(ChartInputsOf(record, result.circumferenceKm)), colors);
    const QImage written(png);
    ASSERT_EQ(written.size(), QSize(480, 340));
    // The loaded PNG's format depends on the decoder, and QImage equality also compares formats,
    // so the file is converted to RGB32 first.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_EQ(written.pixel(127, 280), 0xFFFF0000); // 6th gear starts here, in red
}

// A missing input gives status 1 and the not-found message with a newline. No output file appears,
// so nothing is written before the input has been read.
TEST_F(ChartCommand, UnreadableFileGivesItsMessageAndStatusOne) {
    std::ostringstream err;
    const std::string missing = Path(QStringLiteral("missing.vxm")).toStdString();
    EXPECT_EQ(WriteChartPng(missing, Path(QStringLiteral("x.png")).toStdString(), {}, err), 1);
    EXPECT_EQ(err.str(), missing + " が見つかりませんでした。\n");
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("x.png"))));
}

// The output lies under a folder that does not exist. Only the "cannot write" part of the message
// is pinned, which leaves the system's own cause free.
TEST_F(ChartCommand, UnwritableOutputGivesStatusOne) {
    const std::string file = SaveSixGearFile();
    std::ostringstream err;
    EXPECT_EQ(
        WriteChartPng(file, Path(QStringLiteral("no/such/folder.png")).toStdString(), {}, err), 1);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos);
}

// Writing the PNG over the gearing file it was asked to draw would destroy the file; however
// the output names it, the run refuses and the file stays as it was.
struct SelfCase {
    // Description that CaseName turns into the test name.
    const char* what;
    // Creates `other` as another name for `file`. A null pointer means the output path is the
    // gearing file's own path.
    void (*link)(const std::string& file, const std::string& other);
};

class ChartOverItsInput : public ChartCommand, public testing::WithParamInterface<SelfCase> {};

// For each alias the run must return 1 and print GearingFileItselfMessage for the output name as
// given, which is the link and not its target. The gearing file must stay unchanged byte for byte.
TEST_P(ChartOverItsInput, IsRefusedWithStatusOneAndTheFileKept) {
    const std::string file = SaveSixGearFile();
    const auto before = ReadBytes(file);
    std::string out = file;
    if (GetParam().link) {
        out = FilePath("other.png");
        GetParam().link(file, out);
    }
    std::ostringstream err;
    EXPECT_EQ(WriteChartPng(file, out, {}, err), 1);
    EXPECT_EQ(err.str(), "vexmor: " + GearingFileItselfMessage(out) + "\n");
    EXPECT_EQ(ReadBytes(file), before);
}

// A hard link shares the file's inode and has no link to follow, so comparing paths as strings
// would not show that it names the input.
INSTANTIATE_TEST_SUITE_P(ChartCommand, ChartOverItsInput,
                         testing::Values(SelfCase{"the same name", nullptr},
                                         SelfCase{"a symbolic link to it",
                                                  [](const std::string& f, const std::string& o) {
                                                      std::filesystem::create_symlink(f, o);
                                                  }},
                                         SelfCase{"a hard link to it",
                                                  [](const std::string& f, const std::string& o) {
                                                      std::filesystem::create_hard_link(f, o);
                                                  }}),
                         [](const auto& info) { return CaseName(info.param.what); });

// The sidecar beside the gearing file holds the bike's extras: a picture or a sheet written
// there would lose them. Every output switch refuses it as it refuses the gearing file, under
// any of its names and also before it exists (the picture would then pass for the extras).
struct SidecarOutputCase {
    const char* what;
    // Wraps each writer in one signature so the same checks run for the chart, the shift chart and
    // the report.
    int (*write)(const std::string& file, const std::string& out, std::ostream& err);
};

struct SidecarName {
    // When true, the sidecar is written with the extras before the run.
    const char* what;
    bool exists;
    // When true, the output is a symbolic link to the sidecar rather than its own name.
    bool throughLink;
};

class OutputOverTheSidecar
    : public ChartCommand,
      public testing::WithParamInterface<std::tuple<SidecarOutputCase, SidecarName>> {};

// The sidecar is the gearing file's name plus ".json". When it exists its JSON text must survive
// exactly. When it does not exist the run must not create it, so the refusal has to come from the
// name and not from finding a file.
TEST_P(OutputOverTheSidecar, IsRefusedWithStatusOneAndTheExtrasKept) {
    const auto& [output, name] = GetParam();
    const std::string file = SaveSixGearFile();
    const std::string sidecar = file + ".json";
    const std::string extras = R"({"chain": {"links": 112}})";
    if (name.exists)
        std::ofstream(sidecar) << extras;
    std::string out = sidecar;
    if (name.throughLink) {
        out = FilePath("other.png");
        std::filesystem::create_symlink(sidecar, out);
    }
    std::ostringstream err;
    EXPECT_EQ(output.write(file, out, err), 1);
    EXPECT_EQ(err.str(), "vexmor: " + SidecarItselfMessage(out) + "\n");
    if (name.exists) {
        const auto bytes = ReadBytes(sidecar);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), extras);
    } else {
        EXPECT_FALSE(std::filesystem::exists(sidecar));
    }
}

// Combine pairs each of the three writers with each of the three namings, nine cases, and each
// name joins both labels with " over ".
INSTANTIATE_TEST_SUITE_P(
    ChartCommand, OutputOverTheSidecar,
    testing::Combine(
        testing::Values(
            SidecarOutputCase{"chart", [](const std::string& f, const std::string& o,
                                          std::ostream& e) { return WriteChartPng(f, o, {}, e); }},
            SidecarOutputCase{"shift chart",
                              [](const std::string& f, const std::string& o, std::ostream& e) {
                                  return WriteShiftChartPng(f, o, SpeedUnit::Kmh, 800, 500, e);
                              }},
            SidecarOutputCase{"report",
                              [](const std::string& f, const std::string& o, std::ostream& e) {
                                  // Unlike the two PNG writers, the report takes its input and
                                  // output paths inside a ReportRequest.
                                  ReportRequest request;
                                  request.gearingFile = f;
                                  request.pdfFile = o;
                                  return WriteReportPdf(request, e);
                              }}),
        testing::Values(SidecarName{"its name", true, false},
                        SidecarName{"a link to it", true, true},
                        SidecarName{"its name before it exists", false, false})),
    [](const auto& info) {
        return CaseName(std::string(std::get<0>(info.param).what) + " over " +
                        std::get<1>(info.param).what);
    });

// A FifoReader is opened on the FIFO before the write so that the writer has a reader. The PNG
// must arrive through the FIFO and the path must still be a FIFO afterwards, so the writer writes
// into it instead of putting a new file in its place.
TEST_F(ChartCommand, FifoIsWrittenIntoAndStaysAFifo) {
    const std::string file = SaveSixGearFile();
    const std::string fifo = FilePath("chart.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const FifoReader reader(fifo);
    ASSERT_TRUE(reader.IsOpen());
    std::ostringstream err;
    EXPECT_EQ(WriteChartPng(file, fifo, {}, err), 0) << err.str();
    const std::string png = reader.Drain();
    EXPECT_TRUE(IsPng({png.begin(), png.end()}));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// Opening a FIFO for writing blocks while no reader exists, so a writer that waited would hang
// this test. It must instead return 1 at once, name the FIFO in its message and leave the FIFO in
// place.
TEST_F(ChartCommand, FifoWithoutAReaderFailsAtOnceWithACauseTheUserCanActOn) {
    const std::string file = SaveSixGearFile();
    const std::string fifo = FilePath("chart.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ostringstream err;
    EXPECT_EQ(WriteChartPng(file, fifo, {}, err), 1);
    EXPECT_EQ(err.str(), "vexmor: cannot write " + fifo + ": " + fifo +
                             " は FIFO ですが、読んでいるﾌﾟﾛｾｽがありません。\n");
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

// Each failure names what happened rather than a cause that would mislead: a folder is no
// refusal of access, and a reader that closed its pipe is no unknown error.
TEST_F(ChartCommand, AnOutputThatIsNoFileOrWhoseReaderLeftSaysSo) {
    // First case: an existing folder used as the output. The run fails with the folder message and
    // the folder remains.
    const std::string file = SaveSixGearFile();
    const std::string folder = FilePath("folder.png");
    std::filesystem::create_directory(folder);
    std::ostringstream err;
    EXPECT_EQ(WriteChartPng(file, folder, {}, err), 1);
    EXPECT_EQ(err.str(), "vexmor: cannot write " + folder + ": " + folder +
                             " はﾌｫﾙﾀﾞｰです。ﾌｧｲﾙの名前を指定してください。\n");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // Second case: a pipe whose read end is closed at once, installed as standard output so that
    // "-" writes into it.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    // The real standard output is saved with dup and restored after the run, so gtest's own output
    // and later tests still reach it.
    const int saved = ::dup(STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[1]);
    // SIGPIPE is ignored during the run so that writing to the pipe with no reader fails with an
    // error instead of killing the test process. The previous handler is put back right after.
    const auto oldPipeHandler = ::signal(SIGPIPE, SIG_IGN);
    std::ostringstream closed;
    const int status = WriteChartPng(file, "-", {}, closed);
    ::signal(SIGPIPE, oldPipeHandler);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    EXPECT_EQ(status, 1);
    // The message uses "-" as the path and names standard output as the thing whose reader left.
    EXPECT_EQ(closed.str(), "vexmor: cannot write -: 標準出力 の読み手がﾊﾟｲﾌﾟを閉じました。\n");
}

// Standard output is redirected to a file for the run. "-" must send the PNG there and must not
// create a file literally named "-".
TEST_F(ChartCommand, DashWritesThePngToStandardOutput) {
    const std::string file = SaveSixGearFile();
    const std::string captured = FilePath("stdout");
    const int saved = ::dup(STDOUT_FILENO);
    const int fd = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
    std::ostringstream err;
    const int status = WriteChartPng(file, "-", {}, err);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    EXPECT_EQ(status, 0) << err.str();
    EXPECT_TRUE(IsPng(ReadBytes(captured)));
    EXPECT_FALSE(QFile::exists(QStringLiteral("-")));
}

// Only root may make a device node or give a file away; elsewhere these checks cannot run.
TEST_F(ChartCommand, DeviceNodeIsWrittenIntoAndStaysADevice) {
    // Creating a device node needs an effective user id of 0, so other users skip the test.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device node needs root";
    const std::string file = SaveSixGearFile();
    const std::string device = FilePath("null");
    // Creates a character device node at the fixture path. The write must succeed and leave it a
    // character device, so, as with the FIFO, the writer writes into it rather than replacing it.
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
    std::ostringstream err;
    EXPECT_EQ(WriteChartPng(file, device, {}, err), 0) << err.str();
    EXPECT_TRUE(std::filesystem::is_character_file(device));
}

TEST_F(ChartCommand, ReplacedPngKeepsItsOwnerAndReadOnlyMode) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const std::string file = SaveSixGearFile();
    const std::string png = FilePath("six.png");
    // Three placeholder bytes that are not a PNG, so the IsPng check at the end shows the content
    // was replaced.
    WriteBytes(png, {1, 2, 3});
    // Gives the old PNG to another user id and makes it read-only. After the replacement the file
    // must keep that owner and mode.
    ASSERT_EQ(::chown(png.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(png.c_str(), 0444), 0);
    std::ostringstream err;
    EXPECT_EQ(WriteChartPng(file, png, {}, err), 0) << err.str();
    struct stat st {};
    ASSERT_EQ(::stat(png.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    // The mask 07777 drops the file type bits and keeps the permission, setuid, setgid and sticky
    // bits.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_TRUE(IsPng(ReadBytes(png)));
}

// The PNG is replaced only once it is whole: on a full disk the old one stays and the run
// fails with the cause.
TEST_F(ChartCommand, FullDiskKeepsTheOldPngAndFails) {
    const std::string file = SaveSixGearFile();
    const std::string folder = FilePath("small");
    std::filesystem::create_directory(folder);
    const std::string png = folder + "/six.png";
    const std::vector<std::uint8_t> old = {'o', 'l', 'd'};
    // The body runs through RunInChild and reports back as one string. It returns "skip" when
    // MountSmallFileSystem fails; otherwise it returns the status, whether the old bytes remain,
    // and the error text.
    const std::string out = RunInChild([&] {
        if (!MountSmallFileSystem(folder))
            return std::string("skip");
        WriteBytes(png, old);
        // The small file system is filled after the old PNG is in place, so the new PNG cannot be
        // written whole.
        FillFileSystem(folder);
        std::ostringstream err;
        const int status = WriteChartPng(file, png, {}, err);
        return std::to_string(status) + (ReadBytes(png) == old ? "|old kept|" : "|old changed|") +
               err.str();
    });
    if (out == "skip")
        GTEST_SKIP() << "this system lets no test mount a small file system";
    // Expected result: status 1, the old bytes intact, and a disk-full message that names the PNG.
    EXPECT_EQ(out, "1|old kept|vexmor: cannot write " + png + ": " + png +
                       " へのｱｸｾｽ中にﾃﾞｨｽｸがいっぱいになりました。\n");
}

} // namespace
