#include "sweep/coax_sweep_table_model.h"

#include <QBrush>
#include <QColor>
#include <cmath>
#include <string>

#include "calc/coax_sweep_rows.h"
#include "calc/number_text.h"
#include "sweep/sweep_markers.h"

namespace quil {
namespace {

struct ColumnInfo {
    const char* title;
    int decimals;  // -1: an integer
};

constexpr ColumnInfo kColumnInfo[CoaxSweepTableModel::kColumns] = {
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Frequency (MHz)"), 6},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Zo real (\u03a9)"), 2},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Zo imaginary (\u03a9)"), 2},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "|Zo| (\u03a9)"), 2},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Zo angle (\u00b0)"), 2},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Velocity factor"), 4},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Loss (dB)"), 3},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Half turns"), -1},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Loss (dB/100 ft)"), 3},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Loss (dB/100 m)"), 3},
    {QT_TRANSLATE_NOOP("quil::CoaxSweepTableModel", "Zo uncertainty (\u03a9)"), 3},
};

// With that many decimals, or in the shortest form when that is too long;
// infinities and NaNs as "inf", "-inf", "nan".
QString Fixed(double value, int decimals) {
    char text[48];
    return QString::fromLatin1(text,
                               WriteFixedNumber(text, text + sizeof text, value, decimals) - text);
}

double Value(const CoaxSweepPoint& p, int column) {
    switch (column) {
        case CoaxSweepTableModel::kFrequency:
            return p.frequencyHz / 1e6;
        case CoaxSweepTableModel::kZoReal:
            return p.zo.real();
        case CoaxSweepTableModel::kZoImaginary:
            return p.zo.imag();
        case CoaxSweepTableModel::kZoMagnitude:
            return std::abs(p.zo);
        case CoaxSweepTableModel::kZoAngle:
            return AngleDegrees(p.zo);
        case CoaxSweepTableModel::kVelocityFactor:
            return p.velocityFactor;
        case CoaxSweepTableModel::kLossPer100Feet:
            return p.lossDbPer100Feet;
        case CoaxSweepTableModel::kLossPer100Metres:
            return p.lossDbPer100Metres;
        case CoaxSweepTableModel::kZoUncertainty:
            return p.zoUncertaintyOhms;
        default:
            return p.lossDb;
    }
}

}  // namespace

CoaxSweepTableModel::CoaxSweepTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void CoaxSweepTableModel::setSweep(std::shared_ptr<const CoaxSweepData> data) {
    beginResetModel();
    m_data = std::move(data);
    endResetModel();
}

int CoaxSweepTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_data) return 0;
    return static_cast<int>(m_data->result.points.size());
}

int CoaxSweepTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QString CoaxSweepTableModel::cellText(const CoaxSweepPoint& point, int column) const {
    if (column == kHalfTurns) return QString::number(point.halfTurns);
    QString text = Fixed(Value(point, column), kColumnInfo[column].decimals);
    if (column == kVelocityFactor && point.velocityFactorInvalid) {
        text += point.velocityFactor > 1 ? kAboveOneMark : kNotAboveZeroMark;
    }
    return text;
}

QVariant CoaxSweepTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_data || index.row() >= rowCount()) return {};
    const CoaxSweepPoint& point = m_data->result.points[static_cast<std::size_t>(index.row())];
    const bool flagged = index.column() == kVelocityFactor && point.velocityFactorInvalid;
    switch (role) {
        case Qt::DisplayRole:
            return cellText(point, index.column());
        case kFullTextRole:
            return index.column() == kHalfTurns
                       ? QString::number(point.halfTurns)
                       : QString::fromStdString(FormatShortestNumber(Value(point, index.column())));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            return flagged ? QVariant(QBrush(QColor(255, 215, 215))) : QVariant();
        case Qt::ForegroundRole:
            return flagged ? QVariant(QBrush(QColor(150, 0, 0))) : QVariant();
        case Qt::ToolTipRole:
            if (!flagged) return {};
            return point.velocityFactor > 1
                       ? tr("A velocity factor above 1 is impossible: check the length")
                       : tr("A velocity factor of 0 or below is impossible: check the files and "
                            "the length");
        default:
            return {};
    }
}

QVariant CoaxSweepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kColumns) {
        return tr(kColumnInfo[section].title);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString CoaxSweepTableModel::tabSeparated(std::span<const int> rows) const {
    std::string text;
    for (int column = 0; column < kColumns; ++column) {
        text += tr(kColumnInfo[column].title).toStdString();
        text += column + 1 < kColumns ? '\t' : '\n';
    }
    if (m_data) {
        const auto& points = m_data->result.points;
        const auto put = [&text](const CoaxSweepPoint& p) { text += CoaxSweepRow(p, '\t').Text(); };
        if (rows.empty()) {
            text.reserve(text.size() + points.size() * 128);
            for (const CoaxSweepPoint& p : points) put(p);
        } else {
            for (const int row : rows) {
                if (row >= 0 && static_cast<std::size_t>(row) < points.size()) {
                    put(points[static_cast<std::size_t>(row)]);
                }
            }
        }
    }
    return QString::fromUtf8(text);
}

}  // namespace quil
