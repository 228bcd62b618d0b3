/*
 * Replaces the report builders' windows with objects that keep their whole state in one
 * FakeReportWindows. A builder asks that owner for a curve or record window and gets a short-lived
 * object, which reads its contents from the owner and writes what it was asked into the owner's
 * log. A window not yet listed in `loaded` is added for the life of that object and taken out by
 * its destructor; one already listed stays. Tests set the owner's public fields before calling a
 * builder and read the log, flags and lists afterwards, so the order of log entries is part of
 * what they check.
 */
#pragma once
// Stand-ins for the windows of the report builders: they record what the builders ask of them, write
// blank pictures where the real windows would draw, and show texts a test gives them.
#include "foundation/errors/AppError.h"
#include "foundation/files/RefusedWrite.h"
#include "platform/dao/Recordset.h"
#include "common/windows/texts/ShowNotice.h"
#include "database/Databases.h"
#include "reports/builders/ReportPictures.h"
#include "reports/builders/ReportWindows.h"
#include "reports/setup/ReportSetup.h"

#include <QImage>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace reportbuilderstest {

// Declared ahead because the two window classes hold references to it, while it creates both of
// them. Their member functions are defined at the end, where the owner's fields are known.
class FakeReportWindows;

class FakeCurveWindow final : public reports::CurveWindow {
public:
    FakeCurveWindow(FakeReportWindows &owner, reports::CurveKind kind, bool loadedHere);
    ~FakeCurveWindow() override;
    QString SpeedUnits() const override;
    QString LoadUnits() const override;
    bool CustomMode() const override { return false; }
    void Draw(float deratingNm) override;
    void PictureSave(const QString &path) override;
    std::function<QImage()> PictureDraw(const QString &shownPath) override;

private:
    FakeReportWindows &owner_;
    reports::CurveKind kind_;
    // True when asking for this window is what put it into the owner's `loaded`; only then does
    // the destructor take it out.
    bool loadedHere_;
};

class FakeRecordWindow final : public reports::RecordWindow {
public:
    FakeRecordWindow(FakeReportWindows &owner, QString name, bool loadedHere);
    ~FakeRecordWindow() override;
    QVariant Property(const char *name) const override;
    QString Text(const QString &control) const override;
    bool Shown(const QString &control) const override;
    QImage Picture(const QString &control) const override;

private:
    FakeReportWindows &owner_;
    QString name_;
    bool loadedHere_;
};

// What a fake record window shows.
struct RecordContents {
    QMap<QString, QString> texts; // control -> text
    QSet<QString> hidden;         // controls whose own visibility is off
    QMap<QString, QImage> pictures;
    QVariantMap properties;
    bool echo = false; // a control not in `texts` shows its own name
};

class FakeReportWindows final : public reports::ReportWindows {
public:
    // A test that sets `confirm` to false gets a refusal that leaves the report setup exactly as
    // it was; only the "Setup" entry shows that the question was asked.
    bool SetupConfirm() override
    {
        log << QStringLiteral("Setup");
        if (confirm) {
            reports::ReportSetupState &s = reports::ReportSetup();
            s.PreparedByName = QStringLiteral("Pat Preparer");
            s.PreparedForName = QStringLiteral("Casey Customer");
            s.CancelFlag = false;
        }
        return confirm;
    }
    void Tell(const texts::Notice &notice) override { texts::ShowNotice(notice); }
    void Busy(bool busy) override { log << (busy ? QStringLiteral("Busy") : QStringLiteral("Idle")); }
    // Moves the shared rows before it returns, so a builder that goes on reading them without
    // seeking its mechanism again picks up another one whenever rowMovedTo is set.
    void ProfilePictureSave(std::int32_t mechId, bool dutyCycle, const QString &path) override
    {
        profilePictureMechanisms.push_back(mechId);
        RowMove();
        log << (dutyCycle ? QStringLiteral("Profile duty picture") : QStringLiteral("Profile chart picture"));
        reports::PictureWrite(QImage(), path);
    }
    bool IsLoaded(const QString &windowName) override { return loaded.contains(windowName); }
    void CurveFlagsSet(reports::CurveKind kind, const reports::CurveFlags &flags) override
    {
        // Merges rather than replaces: only flags that hold a value are copied. The test is on the
        // optional and not on its content, so a flag set to false overwrites an earlier true,
        // while an unset flag keeps what an earlier call left.
        reports::CurveFlags &held = curveFlags[kind];
        for (auto [mine, theirs] :
             {std::pair{&held.reportMode, &flags.reportMode}, std::pair{&held.showPeakPoints, &flags.showPeakPoints},
              std::pair{&held.peaksFromMechanism, &flags.peaksFromMechanism},
              std::pair{&held.maxSpeedPoint, &flags.maxSpeedPoint},
              std::pair{&held.showingSearchResult, &flags.showingSearchResult}})
            if (*theirs)
                *mine = *theirs;
    }
    std::unique_ptr<reports::CurveWindow> CurveWindowUse(reports::CurveKind kind, std::int32_t systemId) override
    {
        // Noted even when the window is already open, so a test can tell which system was asked
        // for in both cases.
        curveSystems[kind] = systemId;
        const QString name = reports::CurveWindowName(kind);
        const bool here = !loaded.contains(name);
        if (here) {
            log << QStringLiteral("Load ") + name;
            loaded << name;
        }
        return std::make_unique<FakeCurveWindow>(*this, kind, here);
    }
    std::unique_ptr<reports::RecordWindow> RecordWindowUse(const QString &windowName,
                                                           const QVariantMap &beforeLoad) override
    {
        const bool here = !loaded.contains(windowName);
        if (here) {
            log << QStringLiteral("Load ") + windowName;
            loaded << windowName;
            // Properties reach only a window that is loaded by this call; one already open keeps
            // its own. An entry of the same name replaces what the test had set, and the others
            // stay.
            for (auto it = beforeLoad.cbegin(); it != beforeLoad.cend(); ++it)
                records[windowName].properties.insert(it.key(), it.value());
        }
        return std::make_unique<FakeRecordWindow>(*this, windowName, here);
    }

    // A kind never asked about, or whose flag was never set, counts as not being in report mode.
    bool ReportMode(reports::CurveKind kind) { return curveFlags[kind].reportMode.value_or(false); }

    bool confirm = true;
    // Makes both ways of saving a curve picture throw, as for a read-only file.
    bool failPictureSave = false;
    QImage chartPicture; // what a curve window's chart shows (none: an empty picture)
    QStringList log;
    std::vector<std::int32_t> profilePictureMechanisms; // the mechanism each profile picture was asked of
    // Where the profile picture leaves the shared mechanism and profile rows, as an editor standing on another
    // mechanism would; none: where they stand.
    std::optional<std::int32_t> rowMovedTo;
    // Seeks the mechanism and the profile rows with the same id, each under the index its
    // recordset has at that moment.
    void RowMove() const
    {
        if (!rowMovedTo)
            return;
        Databases().tblLeadScrews->Seek(QStringLiteral("="), {*rowMovedTo});
        Databases().tblProfiles->Seek(QStringLiteral("="), {*rowMovedTo});
    }
    QSet<QString> loaded;
    std::map<reports::CurveKind, reports::CurveFlags> curveFlags;
    std::map<reports::CurveKind, std::int32_t> curveSystems; // the system each curve window was last asked to draw
    std::vector<float> deratings;                            // what each Draw was given
    QMap<QString, RecordContents> records;
    QString speedUnits = QStringLiteral("RPM");
    QString loadUnits = QStringLiteral("N-m");
};

inline FakeCurveWindow::FakeCurveWindow(FakeReportWindows &owner, reports::CurveKind kind, bool loadedHere)
    : owner_(owner), kind_(kind), loadedHere_(loadedHere)
{}

// Closing is tied to the object's life, so the place of the "Unload" entry in the log shows when
// the builder let go of the window.
inline FakeCurveWindow::~FakeCurveWindow()
{
    if (loadedHere_) {
        owner_.log << QStringLiteral("Unload ") + reports::CurveWindowName(kind_);
        owner_.loaded.remove(reports::CurveWindowName(kind_));
    }
}

inline QString FakeCurveWindow::SpeedUnits() const { return owner_.speedUnits; }
inline QString FakeCurveWindow::LoadUnits() const { return owner_.loadUnits; }

inline void FakeCurveWindow::Draw(float deratingNm)
{
    owner_.log << QStringLiteral("Draw ") + reports::CurveWindowName(kind_);
    owner_.deratings.push_back(deratingNm);
}

inline void FakeCurveWindow::PictureSave(const QString &path)
{
    // Thrown before anything is logged or written, so a refused save leaves neither a "Save" entry
    // nor a picture.
    if (owner_.failPictureSave)
        throw files::RefusedWriteError({errors::RefusalCause::ReadOnly, {}}, QStringLiteral("Path/File access error"));
    owner_.log << QStringLiteral("Save ") + reports::CurveWindowName(kind_);
    reports::PictureWrite(QImage(), path);
}

inline std::function<QImage()> FakeCurveWindow::PictureDraw(const QString &)
{
    if (owner_.failPictureSave)
        throw files::RefusedWriteError({errors::RefusalCause::ReadOnly, {}}, QStringLiteral("Path/File access error"));
    owner_.log << QStringLiteral("Save ") + reports::CurveWindowName(kind_);
    // Captures the owner and a copy of the picture but not this window, so the function can still
    // be called after the window is destroyed. The owner must outlive it. "Read picture" is logged
    // when the function is called, not when it is made.
    return [&owner = owner_, picture = owner_.chartPicture] {
        owner.log << QStringLiteral("Read picture");
        return picture;
    };
}

inline FakeRecordWindow::FakeRecordWindow(FakeReportWindows &owner, QString name, bool loadedHere)
    : owner_(owner), name_(std::move(name)), loadedHere_(loadedHere)
{}

inline FakeRecordWindow::~FakeRecordWindow()
{
    if (loadedHere_) {
        owner_.log << QStringLiteral("Unload ") + name_;
        owner_.loaded.remove(name_);
    }
}

// A property that nobody set comes back as an invalid QVariant, not as an error.
inline QVariant FakeRecordWindow::Property(const char *name) const
{
    return owner_.records[name_].properties.value(QString::fromLatin1(name));
}

// A text given by the test wins, then the control's own name if echo is on. Otherwise it throws,
// so a builder that asks for a control the test did not foresee fails instead of printing an empty
// value.
inline QString FakeRecordWindow::Text(const QString &control) const
{
    const RecordContents &r = owner_.records[name_];
    if (r.echo && !r.texts.contains(control))
        return control;
    if (!r.texts.contains(control))
        throw errors::AppError(ErrorNumbers::ObjectNotSet, QStringLiteral("no control %1").arg(control));
    return r.texts.value(control);
}

// Looks only at `hidden`, so a control the test never mentioned counts as shown.
inline bool FakeRecordWindow::Shown(const QString &control) const
{
    return !owner_.records[name_].hidden.contains(control);
}

inline QImage FakeRecordWindow::Picture(const QString &control) const
{
    return owner_.records[name_].pictures.value(control);
}

} // namespace reportbuilderstest
