#include "app/quil_doc.h"

#include <QtGlobal>
#include <string>

#include "calc/readings_file.h"
#include "platform/core/archive.h"
#include "platform/core/translation.h"
#include "platform/docview/doc_template.h"
#include "platform/docview/frame_wnd.h"
#include "platform/docview/view.h"

namespace {

constexpr char kContext[] = "CQuilDoc";

// The sentence of each fault of a readings file, its parts as %1, %2, ...;
// in English as the reader words it.
struct FaultSentence {
    quil::ReadingsFault fault;
    const char* sentence;
};
constexpr FaultSentence kFaultSentences[] = {
    {quil::ReadingsFault::NewerVersion,
     QT_TRANSLATE_NOOP("CQuilDoc",
                       "The file is of version %1 of the Quil readings format; this Quil reads "
                       "version 1.")},
    {quil::ReadingsFault::VersionWithZeros,
     QT_TRANSLATE_NOOP("CQuilDoc",
                       "The first line gives the version as %1, with zeros before it; a file of "
                       "version %2 opens with %3.")},
    {quil::ReadingsFault::NotReadingsFile,
     QT_TRANSLATE_NOOP("CQuilDoc", "This is not a Quil readings file: its first line is not %1.")},
    {quil::ReadingsFault::NotNameValue,
     QT_TRANSLATE_NOOP("CQuilDoc", "This is not a \"name = value\" line.")},
    {quil::ReadingsFault::GivenTwice,
     QT_TRANSLATE_NOOP("CQuilDoc", "%1 is given a second time (first on line %2).")},
    {quil::ReadingsFault::NotANumber,
     QT_TRANSLATE_NOOP("CQuilDoc", "The value of %1 is not a number.")},
    {quil::ReadingsFault::OutOfRange,
     QT_TRANSLATE_NOOP("CQuilDoc", "%1 is %2, outside its range of %3 to %4.")},
};

// The refused file's fault in the user's language.
std::string FaultText(const quil::ReadingsFileResult& file) {
    for (const FaultSentence& row : kFaultSentences) {
        if (row.fault == file.fault)
            return AfxFormatText(AfxTranslate(kContext, row.sentence), file.faultParts);
    }
    return file.error;
}

}  // namespace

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
                                  {std::to_string(file.line), FaultText(file)}));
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
