#include "app/quil_doc.h"

CQuilDoc::CQuilDoc() = default;

bool CQuilDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

// Nothing goes to or comes from the file, whatever the direction: the form's
// values are not part of the document.
void CQuilDoc::Serialize(CArchive&) {}
