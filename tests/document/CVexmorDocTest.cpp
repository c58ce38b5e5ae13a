#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "document/CVexmorDoc.h"
#include "framework/CArchive.h"
#include "framework/CArchiveException.h"
#include "framework/CMemFile.h"

namespace {

TEST(CVexmorDoc, NewDocumentIsTheDefaultRecord) {
    CVexmorDoc doc;
    doc.m_spec.m_gear3 = 1.5;
    doc.m_spec.m_vehicleName = "old";
    doc.SetModifiedFlag();
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_spec.m_gear3, 0.0);
    EXPECT_TRUE(doc.m_spec.m_vehicleName.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST(CVexmorDoc, SerializeStoresAndLoadsTheRecord) {
    CVexmorDoc saved;
    saved.m_spec.m_gear1 = 2.846;
    saved.m_spec.m_tireWidth = 180;
    saved.m_spec.m_vehicleName = "隼";
    CMemFile file;
    CArchive store(file, CArchive::store);
    saved.Serialize(store);

    CMemFile input(file.Bytes());
    CArchive load(input, CArchive::load);
    CVexmorDoc loaded;
    loaded.Serialize(load);
    EXPECT_EQ(loaded.m_spec.m_gear1, 2.846);
    EXPECT_EQ(loaded.m_spec.m_tireWidth, 180.0);
    EXPECT_EQ(loaded.m_spec.m_vehicleName, "隼");
}

TEST(CVexmorDoc, LoadEndingInTheNameHasAlreadySetEveryNumber) {
    // The caller resets the document after a failed open because of this.
    std::vector<std::uint8_t> bytes(120, 0x00);
    const double two = 2.0;
    std::memcpy(bytes.data() + 112, &two, 8); // m_driveTeeth, the last number
    bytes.push_back(0x05);                    // a name of five bytes that never arrive
    CMemFile input(bytes);
    CArchive load(input, CArchive::load);
    CVexmorDoc doc;
    doc.m_spec.m_vehicleName = "kept";
    EXPECT_THROW(doc.Serialize(load), CArchiveException);
    EXPECT_EQ(doc.m_spec.m_driveTeeth, 2.0);
    EXPECT_EQ(doc.m_spec.m_vehicleName, "kept");
}

} // namespace
