// The menu map: every entry of the main window's menu tree, every toolbar icon
// and every button of the side form, with the form it opens (by its name in
// the form registry) or the small action it runs, and the rights position that
// switches it off. The windows are built from these tables; the rights guard
// reads them to decide whether a form may be opened at all.
#pragma once

#include <QSet>
#include <QString>
#include <span>

namespace core {

struct Session;

enum class Aksi {
    Submenu,
    Pemisah,     // a separator line
    Form,        // opens `form`
    Kalkulator,  // the desktop calculator
    Regional,    // the desktop's regional settings
    Chat,        // the chat support page
    Remote,      // the remote-support page
    InfoVersi,   // the splash in about mode
    Keluar,      // closes the main window, which ends the program
};

struct EntriMenu {
    const char* kontrol;  // the action's objectName ("" for a separator)
    const char* caption;
    const char* induk;    // the submenu holding it; "" for the menu bar's one entry
    int hak;              // rights position that switches it off; 0 for none
    Aksi aksi;
    const char* form = "";
    const char* desk = "";      // desk type the desk guard requires ('Pinjaman', 'Tab/Dep'), or ""
    const char* tampil = "";    // button of the opened form made visible
};

// A toolbar icon or a side-form button: both open a form, without the desk guard.
struct EntriTombol {
    const char* kontrol;  // ikon1.., Label6..
    const char* form;
    int hak;
    const char* caption;  // the side form's caption, the icon's tooltip
    int kolom = 0;        // side form: column 0..4 (JURNAL .. KAS & BANK)
    const char* tampil = "";
    const char* sembunyi = "";  // buttons of the opened form hidden, comma-separated
};

// A form that no menu entry, icon or side button offers, opened from another
// form whose right it shares.
struct HakForm {
    const char* form;
    int hak;
};

inline constexpr const char* kMenuUtama = "&Menu ";

std::span<const EntriMenu> entri_menu();
std::span<const EntriTombol> ikon_toolbar();
std::span<const EntriTombol> tombol_samping();
// The side form's column headings.
std::span<const char* const> kolom_samping();
std::span<const HakForm> hak_form_dalam();

// The entry of a control name, or nullptr.
const EntriMenu* cari_entri(const QString& kontrol);

// Names of the menu entries, icons and side labels that the rights string of
// `s` switches off.
QSet<QString> kontrol_mati(const Session& s);
// Clears the report-group boxes and the instalment-number right of the login
// state by the rights string.
void terapkan_hak_sesi(Session& s);
// Whether the user of `s` may open the form `form`: true when no menu entry,
// icon, side button or form right names it, otherwise when at least one of
// them is available (a menu entry also needs every submenu above it). This
// map is the one place a form's rights position is written.
bool boleh_buka(const Session& s, const QString& form);

}  // namespace core
