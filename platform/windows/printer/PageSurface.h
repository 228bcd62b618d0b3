#pragma once
// A surface that report pages are drawn on: the default printer, or a page picture of 8.5 by 11 inches.
// Positions and sizes are in inches from the top-left corner of the area the surface can draw on.
// Every printer failure throws AppError (482 "Printer error" when there is no printer at all).
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

namespace printing {

class PageSurface {
public:
    virtual ~PageSurface() = default;

    virtual double ScaleWidth() const = 0;  // the drawable width
    virtual double ScaleHeight() const = 0; // the drawable height
    virtual double OuterWidth() const = 0;  // the paper's (or picture's) whole width

    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double x) { x_ = x; }
    void SetCurrentY(double y) { y_ = y; }

    virtual void SetFont(const QString &name, double points, bool bold) = 0;
    virtual QString FontName() const = 0;
    virtual double FontSize() const = 0;
    virtual double TextHeight(const QString &text) const = 0;
    virtual double TextWidth(const QString &text) const = 0;

    // Draws the text with its top at the current position, then moves to the left edge, one line down.
    void Print(const QString &text)
    {
        DrawText(x_, y_, text);
        y_ += TextHeight(text.isEmpty() ? QStringLiteral("M") : text);
        x_ = 0;
    }
    // A line from (x1, y1) to (x2, y2), which becomes the current position.
    void Line(double x1, double y1, double x2, double y2)
    {
        DrawLine(x1, y1, x2, y2);
        x_ = x2;
        y_ = y2;
    }
    // A picture with its top-left corner at (x, y), at its own size.
    virtual void PaintPicture(const QImage &picture, double x, double y) = 0;

    // Printer only: a new sheet, and the end of the document.
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;

protected:
    virtual void DrawText(double x, double y, const QString &text) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;

private:
    double x_ = 0;
    double y_ = 0;
};

// A page picture: white, 8.5 by 11 inches, Courier 12 pt until a font is set.
class ImagePageSurface final : public PageSurface {
public:
    static constexpr int DotsPerInch = 96;
    ImagePageSurface();

    double ScaleWidth() const override { return 8.5; }
    double ScaleHeight() const override { return 11.0; }
    double OuterWidth() const override { return 8.5; }
    void SetFont(const QString &name, double points, bool bold) override;
    QString FontName() const override { return fontName_; }
    double FontSize() const override { return fontSize_; }
    double TextHeight(const QString &text) const override;
    double TextWidth(const QString &text) const override;
    void PaintPicture(const QImage &picture, double x, double y) override;
    void NewPage() override {}
    void EndDoc() override {}

    void Clear();
    // Saves the page as a Windows bitmap, whatever the name's extension (75 on failure).
    void Save(const QString &file) const;
    // Shows a saved page (75 when it cannot be read).
    void Load(const QString &file);
    const QImage &Image() const { return image_; }

protected:
    void DrawText(double x, double y, const QString &text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;

private:
    QImage image_;
    QString fontName_ = QStringLiteral("Courier");
    double fontSize_ = 12;
    bool bold_ = false;
};

using PageSurfaceFactory = std::function<std::unique_ptr<PageSurface>()>;

// A surface on the system's default printer (or what a test installed). 482 without a printer.
std::unique_ptr<PageSurface> OpenPrinterSurface();

// Tests: printer surfaces come from `factory` while it lives.
class ScopedPrinterSurfaceFactory {
public:
    explicit ScopedPrinterSurfaceFactory(PageSurfaceFactory factory);
    ~ScopedPrinterSurfaceFactory();
    ScopedPrinterSurfaceFactory(const ScopedPrinterSurfaceFactory &) = delete;
    ScopedPrinterSurfaceFactory &operator=(const ScopedPrinterSurfaceFactory &) = delete;

private:
    PageSurfaceFactory previous_;
};

} // namespace printing
