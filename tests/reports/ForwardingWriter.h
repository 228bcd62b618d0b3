/*
 * Lets a test stand between a report and the PDF library while a real document is still produced.
 * Document, page and font state lives in the wrapped writer alone, and questions such as PageCount
 * are answered from it. The order of calls is passed on as it comes, unchecked.
 */
#pragma once
// The real PDF writer behind a test's writer: every call goes to it, and a test's writer overrides the few
// it watches or disturbs.
#include "platform/pdf/HaruPdfWriter.h"

namespace reporttest {

// An override that still wants the effect must call real_ itself, as FullDiskAtEndWriter does
// while its disk limit is in force. The real writer is a member, not a base, so calls it makes on
// itself never reach a test's overrides.
class ForwardingWriter : public pdf::PdfWriter {
public:
    void SetScale(double v) override { real_.SetScale(v); }
    void SetPaperSize(pdf::PaperSize s) override { real_.SetPaperSize(s); }
    void SetMargins(double l, double t, double r, double b) override { real_.SetMargins(l, t, r, b); }
    void SetCompression(bool c) override { real_.SetCompression(c); }
    void BeginDoc(const QString &path) override { real_.BeginDoc(path); }
    void EndDoc() override { real_.EndDoc(); }
    bool IsBegun() const override { return real_.IsBegun(); }
    bool IsEnded() const override { return real_.IsEnded(); }
    void BeginPage() override { real_.BeginPage(); }
    void EndPage() override { real_.EndPage(); }
    int PageCount() const override { return real_.PageCount(); }
    void SetFont(const QString &name, double size, int style) override { real_.SetFont(name, size, style); }
    double TextHeight() const override { return real_.TextHeight(); }
    double TextLength(const QString &text) const override { return real_.TextLength(text); }
    QString MissingCharacters() const override { return real_.MissingCharacters(); }
    void DrawText(double x, double y, const QString &text) override { real_.DrawText(x, y, text); }
    void MoveTo(double x, double y) override { real_.MoveTo(x, y); }
    void DrawLineTo(double x, double y) override { real_.DrawLineTo(x, y); }
    void DrawImage(const QString &file, double x, double y, double w, double h) override
    {
        real_.DrawImage(file, x, y, w, h);
    }
    void DrawPicture(const QImage &picture, const QString &name, double x, double y, double w, double h) override
    {
        real_.DrawPicture(picture, name, x, y, w, h);
    }

protected:
    // Protected so that overrides can reach it; it lives exactly as long as the forwarding writer.
    pdf::HaruPdfWriter real_;
};

} // namespace reporttest
