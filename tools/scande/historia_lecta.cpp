// SPDX-FileCopyrightText: 2026 Societas Scandoris
// SPDX-License-Identifier: GPL-3.0-or-later
#include "historia_lecta.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <unordered_map>

namespace scande {

namespace {

struct Claude {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Basis = std::unique_ptr<sqlite3, Claude>;
using Interrogatio = std::unique_ptr<sqlite3_stmt, Claude>;

std::string textus(sqlite3_stmt* s, int k)
{
    const auto* t = sqlite3_column_text(s, k);
    return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(s, k)))
             : std::string();
}

Interrogatio para(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        return nullptr;
    return Interrogatio(s);
}

// The file as an SQLite URI that reads it unchanging ("immutable"): the
// characters a URI reserves written as %XX.
std::string uri(const std::string& via)
{
    static constexpr char hexa[] = "0123456789ABCDEF";
    std::string r = "file:";
    for (const char ch : via) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f || ch == '%' || ch == '?' || ch == '#')
            r.append({'%', hexa[c >> 4], hexa[c & 0xf]});
        else
            r.push_back(ch);
    }
    return r + "?immutable=1";
}

bool tabula(sqlite3* db, const char* nomen)
{
    const Interrogatio q = para(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    if (!q)
        return false;
    sqlite3_bind_text(q.get(), 1, nomen, -1, SQLITE_STATIC);
    return sqlite3_step(q.get()) == SQLITE_ROW;
}

} // namespace

LectioHistoriae legehistoriam(const std::string& via)
{
    LectioHistoriae r;
    const auto culpa = [&](const std::string& quid) {
        r.conatus.clear();
        r.error = "historia legi non potest: " + via + " (" + quid + ")";
        return r;
    };
    // A file whose write-ahead log the trainer has folded in and removed (it
    // does so when it closes) is read as it stands, without a lock: no file
    // appears beside it. One with a log (the trainer is running, or ended
    // without closing) is read with its log, as SQLite reads one read-only.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(via, ec))
        return culpa("no such file, or not a plain file");
    const bool diarium = std::filesystem::exists(via + "-wal", ec) || ec;
    sqlite3* aperta = nullptr;
    const int status = diarium
        ? sqlite3_open_v2(via.c_str(), &aperta, SQLITE_OPEN_READONLY, nullptr)
        : sqlite3_open_v2(uri(via).c_str(), &aperta, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const Basis db(aperta);
    if (status != SQLITE_OK)
        return culpa(db ? sqlite3_errmsg(db.get()) : sqlite3_errstr(status));
    sqlite3_busy_timeout(db.get(), 5000);
    if (!tabula(db.get(), "conatus"))
        return culpa(sqlite3_errcode(db.get()) == SQLITE_OK ? "no attempts table: not a history of the trainer"
                                                            : sqlite3_errmsg(db.get()));

    std::string sql = "SELECT id, liber, numerus";
    for (const auto nomen : exercitatio::nominavexillorum)
        sql.append(", ").append(nomen);
    sql += " FROM conatus ORDER BY id";
    const Interrogatio q = para(db.get(), sql);
    if (!q)
        return culpa(sqlite3_errmsg(db.get()));
    std::unordered_map<sqlite3_int64, std::size_t> loci;
    const std::size_t nihilactum = 0; // the first flag
    int s = SQLITE_ROW;
    while ((s = sqlite3_step(q.get())) == SQLITE_ROW) {
        exercitatio::Conatus c;
        c.liber = textus(q.get(), 1);
        c.numerus = sqlite3_column_int(q.get(), 2);
        for (std::size_t k = 0; k < c.vexilla.size(); ++k)
            c.vexilla[k] = sqlite3_column_int(q.get(), 3 + static_cast<int>(k)) != 0;
        c.vacuus = c.vexilla[nihilactum];
        loci.emplace(sqlite3_column_int64(q.get(), 0), r.conatus.size());
        r.conatus.push_back(std::move(c));
    }
    if (s != SQLITE_DONE)
        return culpa(sqlite3_errmsg(db.get()));

    if (tabula(db.get(), "errata")) {
        const Interrogatio e = para(db.get(), "SELECT conatus, genus, codex FROM errata ORDER BY rowid");
        if (!e)
            return culpa(sqlite3_errmsg(db.get()));
        while ((s = sqlite3_step(e.get())) == SQLITE_ROW)
            if (const auto k = loci.find(sqlite3_column_int64(e.get(), 0)); k != loci.end())
                r.conatus[k->second].errata.emplace_back(textus(e.get(), 1), textus(e.get(), 2));
        if (s != SQLITE_DONE)
            return culpa(sqlite3_errmsg(db.get()));
    }
    return r;
}

} // namespace scande
