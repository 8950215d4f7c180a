#include "app/quil_doc.h"

#include <string>

#include "calc/readings_file.h"
#include "platform/core/archive.h"
#include "platform/core/translation.h"
#include "platform/docview/doc_template.h"
#include "platform/docview/frame_wnd.h"
#include "platform/docview/view.h"

CQuilDoc::CQuilDoc() = default;

bool CQuilDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) return false;
    m_readings = {};
    m_lastChange = Change::Reset;
    return true;
}

// The whole file is read before any of it is taken, so that a refused file
// leaves the readings as they were.
void CQuilDoc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        const std::string text = quil::FormatReadingsFile(m_readings);
        ar.Write(text.data(), text.size());
        return;
    }
    std::string text;
    char chunk[4096];
    while (const std::size_t count = ar.Read(chunk, sizeof chunk)) text.append(chunk, count);
    if (ar.HasError()) return;
    const quil::ReadingsFileResult file = quil::ParseReadingsFile(text);
    if (!file.error.empty()) {
        ar.SetError(AfxFormatText(AfxTranslate("CQuilDoc", "Line %1: %2"),
                                  std::to_string(file.line), file.error));
        return;
    }
    if (file.empty) {
        m_lastChange = Change::Kept;
        return;
    }
    m_readings = file.readings;
    m_lastChange = Change::Read;
}

bool CQuilDoc::DoSave(const std::string& pathName, bool replace) {
    const CFrameWnd* frame = GetDocTemplate() ? GetDocTemplate()->GetFrame() : nullptr;
    CView* view = frame ? frame->GetActiveView() : nullptr;
    if (view && !view->UpdateData(true)) return false;
    return CDocument::DoSave(pathName, replace);
}
