// The image on the station link: segments handed out for an install, plain and compressed, and the
// image taken in from the station, with the sizes a hostile or broken station sends.
#include "general/zlib_manager.h"

#include "test_support/idb_builder.h"

#include <cstdlib>
#include <cstdio>

namespace
{

using namespace idb_builder;

class IdbTransferTest : public IdbTest
{
protected:
    CDBH_IDB_Obj& Idle(const std::vector<Unit>& units = {}, size_t totalSize = 0)
    {
        ImageRequest request;
        request.units = units;
        request.totalSize = totalSize;
        return IdbTest::Idle(request);
    }

    // Every segment of an install of at most max bytes, until one of length 0.
    static Bytes Install(CDBH_IDB_Obj& idb, bool compress, WORD max, std::vector<WORD>* lengths = nullptr)
    {
        Bytes sent;
        for (int guard = 0; guard < 100000; ++guard)
        {
            WORD length = max;
            BYTE* data = nullptr;
            idb.GetPacket(&length, &data, compress);
            if (lengths != nullptr)
                lengths->push_back(length);
            if (length == 0)
                break;
            sent.insert(sent.end(), data, data + length);
        }
        return sent;
    }

    // What Python's zlib.compress makes of bytes, as the station's compressor would.
    Bytes PythonCompress(const Bytes& bytes)
    {
        const std::string in = Path("plain.bin");
        const std::string out = Path("packed.bin");
        WriteFile(in, std::string(bytes.begin(), bytes.end()));
        const std::string command =
            "python3 -c \"import sys,zlib; "
            "open(sys.argv[2],'wb').write(zlib.compress(open(sys.argv[1],'rb').read()))\" " +
            in + " " + out;
        EXPECT_EQ(std::system(command.c_str()), 0);
        const std::string packed = ReadFile(out);
        return Bytes(packed.begin(), packed.end());
    }

    static OMS_kolm_result_type Receive(CDBH_IDB_Obj& idb, DWORD announced, const Bytes& bytes, bool compress,
                                        WORD segment = 1000)
    {
        idb.DBH_PrepareWriteIDBX(announced);
        for (size_t at = 0; at < bytes.size(); at += segment)
            idb.SetPacket(WORD(std::min<size_t>(segment, bytes.size() - at)), bytes.data() + at, compress);
        return idb.DBH_WriteIDBX_Done();
    }
};

TEST_F(IdbTransferTest, TwoThousandFiveHundredBytesGoAs1000_1000_500_0)
{
    ImageRequest request;
    request.rev = oms_kolm_struct_rev_13_0;
    request.bareRecords = true;
    request.units = {{dbh_SubFunction, 1, FuncType(6), 0}};
    request.totalSize = 2500;
    m_built = Build(request);
    ASSERT_EQ(m_built.image.size(), 2500u);
    CDBH_IDB_Obj& idb = NewIdb();
    ASSERT_EQ(Load(idb, m_built.image), oms_kolm_result_ok);
    idb.DBH_PrepareRead(false);
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::read_Kolm);
    EXPECT_EQ(idb.GetTransferSize(), 2500u);
    std::vector<WORD> lengths;
    std::vector<long> offsets;
    for (int i = 0; i < 4; ++i)
    {
        WORD length = 1000;
        BYTE* data = nullptr;
        idb.GetPacket(&length, &data, false);
        lengths.push_back(length);
        offsets.push_back(long(data - idb.GetImage()));
    }
    EXPECT_EQ(lengths, (std::vector<WORD>{1000, 1000, 500, 0}));
    EXPECT_EQ(offsets, (std::vector<long>{0, 1000, 2000, 2500})) << "the full byte offset";
    idb.DBH_ProcedureAbort();
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::idle) << "an aborted install keeps the IDB";
    idb.DBH_PrepareRead(false);
    EXPECT_EQ(Install(idb, false, 1000), m_built.image);
    idb.DBH_ReadIDBX_Done();
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::idle);
}

TEST_F(IdbTransferTest, ACompressedInstallSendsWhatUncompressesToTheImage)
{
    CDBH_IDB_Obj& idb = Idle({{dbh_MainFunction, 1, FuncType(0), 0}});
    idb.DBH_PrepareRead(true);
    const Bytes sent = Install(idb, true, 1000);
    EXPECT_EQ(sent.size(), idb.GetTransferSize());
    std::vector<std::uint8_t> plain;
    ASSERT_TRUE(CZlib_Manager().Uncompress(std::vector<std::uint8_t>(sent.begin(), sent.end()), plain));
    EXPECT_EQ(Bytes(plain.begin(), plain.end()), m_built.image);
    idb.DBH_ReadIDBX_Done();

    // A later install without compression hands out the image, not the compressed bytes left over, and
    // a packet request that asks for the other mode cannot read past what was prepared.
    idb.DBH_PrepareRead(false);
    EXPECT_EQ(Install(idb, true, 1000), m_built.image);
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbTransferTest, GatesOfTheTransfer)
{
    CDBH_IDB_Obj& idb = Idle();
    MarkLog();
    WORD length = 10;
    BYTE* data = nullptr;
    idb.DBH_PrepareRead(false);
    idb.DBH_ReadIDBX_Done();
    idb.DBH_PrepareRead(false);
    idb.GetPacket(&length, &data, true);
    EXPECT_TRUE(LogHas("Require failed : m_compressed_idb != NULL"));
    idb.DBH_ProcedureAbort();

    MarkLog();
    idb.DBH_ProcedureAbort();
    EXPECT_TRUE(LogHas("DBH_ProcedureAbort in unexpected IDB_State"));
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::idle);

    MarkLog();
    idb.DBH_PrepareWriteIDBX(100);
    idb.SetPacket(0, m_built.image.data(), false);
    EXPECT_TRUE(LogHas("Require failed : length > 0"));
    EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::created);

    CDBH_IDB_Obj& empty = NewIdb();
    MarkLog();
    empty.DBH_PrepareRead(false);
    EXPECT_TRUE(LogHas("Require failed : (m_state.idb_State == idle)"));
    MarkLog();
    EXPECT_EQ(empty.DBH_WriteIDBX_Done(), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("Require failed : m_state.idb_State == write_Kolm"));

    // An abort of a read from the station drops what came in.
    empty.DBH_PrepareWriteIDBX(5000);
    empty.SetPacket(100, m_built.image.data(), false);
    empty.DBH_ProcedureAbort();
    EXPECT_EQ(empty.GetIDB_State(), CDBH_IDB_Obj::created);
}

TEST_F(IdbTransferTest, AReadFromTheStationAssemblesOnlyWhatWasAnnounced)
{
    Idle({{dbh_SubFunction, 2, FuncType(6), 0}});
    const Bytes image = m_built.image;
    m_idbs.clear();
    CDBH_IDB_Obj& idb = NewIdb();
    EXPECT_EQ(Receive(idb, DWORD(image.size()), image, false), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(idb), image);
    EXPECT_EQ(idb.DBH_IsChanged(), 0u);

    struct Case
    {
        const char* what;
        DWORD announced;
        size_t sent;
        OMS_kolm_result_type result;
    };
    const Case cases[] = {
        {"fewer bytes than announced", DWORD(image.size()) + 10, image.size(), oms_kolm_result_size_mismatch},
        {"more bytes than announced", DWORD(image.size()) - 10, image.size(), oms_kolm_result_size_mismatch},
        {"more than one image announced", 0x40001, image.size(), oms_kolm_result_size_mismatch},
        {"nothing announced", 0, 0, oms_kolm_result_size_mismatch},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CDBH_IDB_Obj& read = NewIdb();
        EXPECT_EQ(Receive(read, c.announced, Bytes(image.begin(), image.begin() + long(c.sent)), false),
                  c.result);
        EXPECT_EQ(read.GetIDB_State(), CDBH_IDB_Obj::created);
        EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::idle) << "the current IDB is not touched";
        EXPECT_FALSE(LogHas("Fall through error"));
    }
}

TEST_F(IdbTransferTest, ACompressedReadTakesWhatPythonsZlibMakes)
{
    Idle({{dbh_MainFunction, 1, FuncType(0), 0}, {dbh_PassiveFunction, 3, FuncType(13), 1}});
    const Bytes image = m_built.image;
    const Bytes packed = PythonCompress(image);
    CDBH_IDB_Obj& idb = NewIdb();
    idb.DBH_PrepareWriteIDBX(DWORD(packed.size()));
    for (size_t at = 0; at < packed.size(); at += 1000)
    {
        EXPECT_EQ(idb.GetIDB_Size(), 0u) << "the image comes with the last segment";
        idb.SetPacket(WORD(std::min<size_t>(1000, packed.size() - at)), packed.data() + at, true);
    }
    EXPECT_EQ(idb.GetIDB_Size(), image.size());
    EXPECT_EQ(idb.DBH_WriteIDBX_Done(), oms_kolm_result_ok);
    EXPECT_EQ(ImageOf(idb), image);
}

TEST_F(IdbTransferTest, HostileCompressedReadsEndWith9)
{
    Idle();
    const Bytes image = m_built.image;
    const Bytes packed = PythonCompress(image);
    // A bomb: far more than one image once uncompressed.
    const Bytes bomb = PythonCompress(Bytes(3 * 0x40000, 'A'));
    Bytes broken = packed;
    broken[broken.size() / 2] ^= 0xFF;
    struct Case
    {
        const char* what;
        DWORD announced;
        Bytes sent;
    };
    const Case cases[] = {
        {"more than announced", DWORD(packed.size() - 5), packed},
        {"an announcement past the image", 0x40001, packed},
        {"a decompression bomb", DWORD(bomb.size()), bomb},
        {"damaged data", DWORD(broken.size()), broken},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CDBH_IDB_Obj& idb = NewIdb();
        EXPECT_EQ(Receive(idb, c.announced, c.sent, true), oms_kolm_result_size_mismatch);
        EXPECT_EQ(idb.GetIDB_State(), CDBH_IDB_Obj::created);
    }
    EXPECT_EQ(GetErrorStatus(), 0);
}

TEST_F(IdbTransferTest, AThirdImageIsRefusedCleanly)
{
    CDBH_IDB_Obj& first = Idle();
    CDBH_IDB_Obj& second = NewIdb();
    ASSERT_EQ(Load(second, m_built.image), oms_kolm_result_ok);
    CDBH_IDB_Obj& third = NewIdb();
    MarkLog();
    EXPECT_EQ(Load(third, m_built.image), oms_kolm_result_not_ok);
    EXPECT_TRUE(LogHas("No free IDB image slot"));
    EXPECT_FALSE(LogHas("Ensure failed"));
    EXPECT_EQ(first.GetIDB_State(), CDBH_IDB_Obj::idle);
    first.ClearIDB();
    EXPECT_EQ(Load(third, m_built.image), oms_kolm_result_ok) << "a freed slot serves again";
}

} // namespace
