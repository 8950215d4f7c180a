#pragma once
// CQuilDoc: the application's document. It carries no content: saving
// writes an empty file and opening reads nothing.

#include "platform/docview/document.h"

class CQuilDoc : public CDocument {
public:
    CQuilDoc();

    bool OnNewDocument() override;
    void Serialize(CArchive& ar) override;
};
