#include "document/CVexmorDoc.h"

#include "document/GearingFile.h"

bool CVexmorDoc::OnNewDocument() {
    m_spec = VehicleSpec{};
    return CDocument::OnNewDocument();
}

void CVexmorDoc::Serialize(CArchive& ar) {
    SerializeVehicleSpec(ar, m_spec);
}
