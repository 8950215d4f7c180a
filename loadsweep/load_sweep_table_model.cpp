#include "loadsweep/load_sweep_table_model.h"

#include <string>

#include "calc/load_sweep_rows.h"
#include "calc/number_text.h"

namespace quil {
namespace {

constexpr const char* kTitles[LoadSweepTableModel::kColumns] = {
    QT_TRANSLATE_NOOP("quil::LoadSweepTableModel", "Frequency (MHz)"),
    QT_TRANSLATE_NOOP("quil::LoadSweepTableModel", "Zab real (\u03a9)"),
    QT_TRANSLATE_NOOP("quil::LoadSweepTableModel", "Zab imaginary (\u03a9)"),
    QT_TRANSLATE_NOOP("quil::LoadSweepTableModel", "Zbc real (\u03a9)"),
    QT_TRANSLATE_NOOP("quil::LoadSweepTableModel", "Zbc imaginary (\u03a9)"),
    QT_TRANSLATE_NOOP("quil::LoadSweepTableModel", "Zac real (\u03a9)"),
    QT_TRANSLATE_NOOP("quil::LoadSweepTableModel", "Zac imaginary (\u03a9)"),
    QT_TRANSLATE_NOOP("quil::LoadSweepTableModel", "Net real (\u03a9)"),
    QT_TRANSLATE_NOOP("quil::LoadSweepTableModel", "Net imaginary (\u03a9)"),
};

double Value(const LoadSweepPoint& p, int column) {
    const Impedance* const branches[] = {&p.network.zab, &p.network.zbc, &p.network.zac,
                                         &p.network.znet};
    if (column == 0) return p.frequencyHz / 1e6;
    const Impedance& z = *branches[(column - 1) / 2];
    return column % 2 == 1 ? z.real() : z.imag();
}

// With that many decimals, or in the shortest form when that is too long;
// infinities and NaNs as "inf", "-inf", "nan".
QString Fixed(double value, int decimals) {
    char text[48];
    return QString::fromLatin1(text,
                               WriteFixedNumber(text, text + sizeof text, value, decimals) - text);
}

}  // namespace

LoadSweepTableModel::LoadSweepTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void LoadSweepTableModel::setSweep(std::shared_ptr<const LoadSweepData> data) {
    beginResetModel();
    m_data = std::move(data);
    endResetModel();
}

int LoadSweepTableModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_data) return 0;
    return static_cast<int>(m_data->result.points.size());
}

int LoadSweepTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant LoadSweepTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_data || index.row() >= rowCount()) return {};
    const LoadSweepPoint& point = m_data->result.points[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return Fixed(Value(point, index.column()), index.column() == 0 ? 6 : 2);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant LoadSweepTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < kColumns) {
        return tr(kTitles[section]);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

QString LoadSweepTableModel::tabSeparated(std::span<const int> rows) const {
    std::string text;
    for (int column = 0; column < kColumns; ++column) {
        text += tr(kTitles[column]).toStdString();
        text += column + 1 < kColumns ? '\t' : '\n';
    }
    if (m_data) {
        const auto& points = m_data->result.points;
        const auto put = [&text](const LoadSweepPoint& p) { text += LoadSweepRow(p, '\t').Text(); };
        if (rows.empty()) {
            text.reserve(text.size() + points.size() * 128);
            for (const LoadSweepPoint& p : points) put(p);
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
