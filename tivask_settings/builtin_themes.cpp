#include "tivask_settings/builtin_themes.h"

#include "tivask_settings/theme_colors.h"

namespace tivask::settings {

namespace {

constexpr RgbColor C(std::uint32_t rgb) { return RgbColor::from_hex(rgb); }
constexpr RgbaColor A(std::uint32_t rgba) { return RgbaColor::from_hex(rgba); }

struct SchemeName {
  std::string_view name;
  std::string_view alias;  // an older name still accepted, or empty
  bool dark;
};

struct IdentityRow {
  RgbColor sidebar, background, foreground, muted, accent;
  RgbaColor selected, border;
  RgbColor frame, danger, success, warning, info, magenta, cyan;
};

struct PaletteRow {
  RgbColor background;
  std::optional<ExplicitTerminalColors> explicit_colors;
};

using ExplicitColors = ExplicitTerminalColors;

constexpr std::array<SchemeName, 20> kSchemeNames = {{
    {"Tivask", "", true},
    {"SilverLight", "", false},
    {"SteelDark", "", true},
    {"LimestoneLight", "", false},
    {"CoalDark", "", true},
    {"LinenLight", "", false},
    {"MossDark", "", true},
    {"Nord", "", true},
    {"NordLight", "", false},
    {"WarmSand", "Paper", false},
    {"BreezeLight", "", false},
    {"BreezeDark", "", true},
    {"MintLight", "", false},
    {"MintDark", "", true},
    {"CatppuccinMocha", "", true},
    {"CatppuccinLatte", "", false},
    {"CatppuccinFrappe", "", true},
    {"CatppuccinMacchiato", "", true},
    {"SlateLight", "GlassLight", false},
    {"GlassDark", "", true},
}};

// sidebar, background, foreground, muted, accent, selected, border, frame, danger, success, warning, info, magenta, cyan
constexpr std::array<IdentityRow, 20> kIdentities = {{
    {C(0x181825), C(0x1e1e2e), C(0xcdd6f4), C(0xa6adc8), C(0xb4befe), A(0x313244ff), A(0x45475aff), C(0x6c7086), C(0xf38ba8), C(0xa6e3a1), C(0xf9e2af), C(0x89b4fa), C(0xcba6f7), C(0x94e2d5)},
    {C(0xf3f4f6), C(0xffffff), C(0x24292f), C(0x606771), C(0x495057), A(0xe6e8ecff), A(0xdfe2e6ff), C(0xa7acb4), C(0xcf222e), C(0x1a7f37), C(0x9a6700), C(0x0969da), C(0x8250df), C(0x1b7c83)},
    {C(0x2e3440), C(0x2e3440), C(0xe5e9f0), C(0xabb5c7), C(0x88c0d0), A(0x3b4252ff), A(0x434c5eff), C(0x657286), C(0xbf616a), C(0xa3be8c), C(0xebcb8b), C(0x81a1c1), C(0xb48ead), C(0x88c0d0)},
    {C(0xf0efeb), C(0xffffff), C(0x24292f), C(0x706c63), C(0x58554c), A(0xe6e3dcff), A(0xdedbd2ff), C(0xaaa496), C(0xcf222e), C(0x1a7f37), C(0x9a6700), C(0x0969da), C(0x8250df), C(0x1b7c83)},
    {C(0x2e3440), C(0x2e3440), C(0xe5e9f0), C(0xabb5c7), C(0x88c0d0), A(0x3b4252ff), A(0x434c5eff), C(0x657286), C(0xbf616a), C(0xa3be8c), C(0xebcb8b), C(0x81a1c1), C(0xb48ead), C(0x88c0d0)},
    {C(0xf2f2ec), C(0xffffff), C(0x24292f), C(0x6b7066), C(0x5f635f), A(0xe5e7deff), A(0xdcdfd3ff), C(0xa4aa9b), C(0xcf222e), C(0x1a7f37), C(0x9a6700), C(0x0969da), C(0x8250df), C(0x1b7c83)},
    {C(0x192a26), C(0x213730), C(0xdfeee7), C(0xa6bfb2), C(0x8bcbb3), A(0x2d443bff), A(0x3a5046ff), C(0x526f62), C(0xe49a9d), C(0x9bc5a6), C(0xe0c38b), C(0x91bcdf), C(0xc5addd), C(0x91cecf)},
    {C(0x2e3440), C(0x2e3440), C(0xe5e9f0), C(0xabb5c7), C(0x88c0d0), A(0x3b4252ff), A(0x434c5eff), C(0x657286), C(0xbf616a), C(0xa3be8c), C(0xebcb8b), C(0x81a1c1), C(0xb48ead), C(0x88c0d0)},
    {C(0xe5e9f0), C(0xeceff4), C(0x2e3440), C(0x596579), C(0x4c6a87), A(0xd8dee9ff), A(0xccd3dfff), C(0x9ca9bb), C(0xa3434c), C(0x506b3e), C(0x826323), C(0x4c6a87), C(0x805578), C(0x376d76)},
    {C(0xf5f4f2), C(0xfdfdfc), C(0x2f2e2b), C(0x736e68), C(0xd97706), A(0xd977061a), A(0xebe9e6ff), C(0xa8a29e), C(0xa34740), C(0x576d46), C(0x896327), C(0x506d80), C(0x805e78), C(0x426f6a)},
    {C(0xeaf0f6), C(0xf9fbff), C(0x26384a), C(0x576c80), C(0x306592), A(0xdfe9f2ff), A(0xd4dfe9ff), C(0x95a7b8), C(0xa34248), C(0x28745e), C(0x88621f), C(0x306592), C(0x77569b), C(0x247782)},
    {C(0x18232e), C(0x202e3b), C(0xe0eaf3), C(0xa5b6c7), C(0x91bcdf), A(0x2b3c4bff), A(0x344654ff), C(0x506579), C(0xe49a9d), C(0x9bc5a6), C(0xe0c38b), C(0x91bcdf), C(0xc5addd), C(0x91cecf)},
    {C(0xeaf2ee), C(0xf8fcf9), C(0x263c33), C(0x587365), C(0x28745e), A(0xdcebe2ff), A(0xd0e0d6ff), C(0x94aa9d), C(0xa34248), C(0x28745e), C(0x88621f), C(0x306592), C(0x77569b), C(0x247782)},
    {C(0x192a26), C(0x213730), C(0xdfeee7), C(0xa6bfb2), C(0x8bcbb3), A(0x2d443bff), A(0x3a5046ff), C(0x526f62), C(0xe49a9d), C(0x9bc5a6), C(0xe0c38b), C(0x91bcdf), C(0xc5addd), C(0x91cecf)},
    {C(0x181825), C(0x1e1e2e), C(0xcdd6f4), C(0xa6adc8), C(0xb4befe), A(0x313244ff), A(0x45475aff), C(0x6c7086), C(0xf38ba8), C(0xa6e3a1), C(0xf9e2af), C(0x89b4fa), C(0xcba6f7), C(0x94e2d5)},
    {C(0xe6e9ef), C(0xeff1f5), C(0x4c4f69), C(0x5c5f77), C(0x7287fd), A(0xccd0daff), A(0xbcc0ccff), C(0x9ca0b0), C(0xd20f39), C(0x40a02b), C(0xdf8e1d), C(0x1e66f5), C(0x8839ef), C(0x179299)},
    {C(0x292c3c), C(0x303446), C(0xc6d0f5), C(0xb5bfe2), C(0xbabbf1), A(0x414559ff), A(0x51576dff), C(0x737994), C(0xe78284), C(0xa6d189), C(0xe5c890), C(0x8caaee), C(0xca9ee6), C(0x81c8be)},
    {C(0x1e2030), C(0x24273a), C(0xcad3f5), C(0xb8c0e0), C(0xb7bdf8), A(0x363a4fff), A(0x494d64ff), C(0x6e738d), C(0xed8796), C(0xa6da95), C(0xeed49f), C(0x8aadf4), C(0xc6a0f6), C(0x8bd5ca)},
    {C(0xf8fafc), C(0xffffff), C(0x0f172a), C(0x475569), C(0x6366f1), A(0x6366f11a), A(0xe2e8f0ff), C(0x94a3b8), C(0xb91c1c), C(0x15803d), C(0x92600a), C(0x4f46e5), C(0x7e22ce), C(0x0e7490)},
    {C(0x444445), C(0x40434b), C(0xf7f8ff), C(0xc4cad6), C(0xbbc9ed), A(0xffffff15), A(0x6b728640), C(0x7e8b9d), C(0xff8a8a), C(0xa8d46f), C(0xe8c778), C(0x8db7ff), C(0xd1a3ff), C(0x7fd6c2)},
}};

// background, then (ids 7 to 19) {cursor, cursor text, cursor stroke, selection foreground, selection background},
// foreground and ANSI 0 to 15
constexpr std::array<PaletteRow, 20> kPalettes = {{
    {C(0x0f111a), std::nullopt},
    {C(0xffffff), std::nullopt},
    {C(0x1a1c24), std::nullopt},
    {C(0xffffff), std::nullopt},
    {C(0x171717), std::nullopt},
    {C(0xffffff), std::nullopt},
    {C(0x1e211e), std::nullopt},
    {C(0x2e3440), ExplicitColors{{C(0xe5e9f0), C(0x2e3440), C(0x88c0d0), C(0x2e3440), C(0xe5e9f0)}, C(0xf1f6ff),
        {C(0x3b4252), C(0xbf616a), C(0xa3be8c), C(0xebcb8b), C(0x81a1c1), C(0xb48ead), C(0x88c0d0), C(0xe5e9f0), C(0x4c566a), C(0xbf616a), C(0xa3be8c), C(0xebcb8b), C(0x81a1c1), C(0xb48ead), C(0x8fbcbb), C(0xeceff4)}}},
    {C(0xeceff4), ExplicitColors{{C(0x4c6a87), C(0xeceff4), C(0x4c6a87), C(0x2e3440), C(0xe5e9f0)}, C(0x2e3440),
        {C(0x2e3440), C(0xa3434c), C(0x506b3e), C(0x826323), C(0x4c6a87), C(0x805578), C(0x376d76), C(0x4c566a), C(0x596579), C(0x933e47), C(0x466034), C(0x74571c), C(0x405d79), C(0x71496a), C(0x2d626b), C(0x3b4252)}}},
    {C(0xfdfdfc), ExplicitColors{{std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}, C(0x2f2e2b),
        {C(0x2f2e2b), C(0xa34740), C(0x576d46), C(0x896327), C(0x506d80), C(0x805e78), C(0x426f6a), C(0x62594f), C(0x736e68), C(0x943c36), C(0x4a613b), C(0x7b581f), C(0x456172), C(0x73516b), C(0x37635e), C(0x4a433b)}}},
    {C(0xf9fbff), ExplicitColors{{C(0x306592), C(0xf9fbff), C(0x306592), C(0x26384a), C(0xeaf0f6)}, C(0x26384a),
        {C(0x26384a), C(0xa34248), C(0x28745e), C(0x88621f), C(0x306592), C(0x77569b), C(0x247782), C(0x526375), C(0x667788), C(0xb13d48), C(0x247052), C(0x826013), C(0x295e9b), C(0x80529a), C(0x19717d), C(0x34485c)}}},
    {C(0x202e3b), ExplicitColors{{C(0x91bcdf), C(0x202e3b), C(0x91bcdf), C(0xe0eaf3), C(0x18232e)}, C(0xe0eaf3),
        {C(0x263b49), C(0xe49a9d), C(0x9bc5a6), C(0xe0c38b), C(0x91bcdf), C(0xc5addd), C(0x91cecf), C(0xdfeaf1), C(0x90a5b5), C(0xf0b2b3), C(0xb1dcc0), C(0xeed4a5), C(0xb0d1ed), C(0xd9c4ed), C(0xb0e1dc), C(0xf2f7fa)}}},
    {C(0xf8fcf9), ExplicitColors{{C(0x28745e), C(0xf8fcf9), C(0x28745e), C(0x263c33), C(0xeaf2ee)}, C(0x263c33),
        {C(0x26384a), C(0xa34248), C(0x28745e), C(0x88621f), C(0x306592), C(0x77569b), C(0x247782), C(0x526375), C(0x667788), C(0xb13d48), C(0x247052), C(0x826013), C(0x295e9b), C(0x80529a), C(0x19717d), C(0x34485c)}}},
    {C(0x213730), ExplicitColors{{C(0x8bcbb3), C(0x213730), C(0x8bcbb3), C(0xdfeee7), C(0x192a26)}, C(0xdfeee7),
        {C(0x263b49), C(0xe49a9d), C(0x9bc5a6), C(0xe0c38b), C(0x91bcdf), C(0xc5addd), C(0x91cecf), C(0xdfeaf1), C(0x90a5b5), C(0xf0b2b3), C(0xb1dcc0), C(0xeed4a5), C(0xb0d1ed), C(0xd9c4ed), C(0xb0e1dc), C(0xf2f7fa)}}},
    {C(0x1e1e2e), ExplicitColors{{C(0xb4befe), C(0x1e1e2e), C(0xb4befe), C(0xcdd6f4), C(0x181825)}, C(0xcdd6f4),
        {C(0x45475a), C(0xf38ba8), C(0xa6e3a1), C(0xf9e2af), C(0x89b4fa), C(0xf5c2e7), C(0x94e2d5), C(0xbac2de), C(0x585b70), C(0xf38ba8), C(0xa6e3a1), C(0xf9e2af), C(0x89b4fa), C(0xf5c2e7), C(0x94e2d5), C(0xa6adc8)}}},
    {C(0xeff1f5), ExplicitColors{{C(0x7287fd), C(0xeff1f5), C(0x7287fd), C(0x4c4f69), C(0xe6e9ef)}, C(0x4c4f69),
        {C(0x5c5f77), C(0xd20f39), C(0x40a02b), C(0xdf8e1d), C(0x1e66f5), C(0xea76cb), C(0x179299), C(0xacb0be), C(0x6c6f85), C(0xd20f39), C(0x40a02b), C(0xdf8e1d), C(0x1e66f5), C(0xea76cb), C(0x179299), C(0xbcc0cc)}}},
    {C(0x303446), ExplicitColors{{C(0xbabbf1), C(0x303446), C(0xbabbf1), C(0xc6d0f5), C(0x292c3c)}, C(0xc6d0f5),
        {C(0x51576d), C(0xe78284), C(0xa6d189), C(0xe5c890), C(0x8caaee), C(0xf4b8e4), C(0x81c8be), C(0xa5adce), C(0x626880), C(0xe67172), C(0x8ec772), C(0xd9ba73), C(0x7b9ef0), C(0xf2a4db), C(0x5abfb5), C(0xb5bfe2)}}},
    {C(0x24273a), ExplicitColors{{C(0xb7bdf8), C(0x24273a), C(0xb7bdf8), C(0xcad3f5), C(0x1e2030)}, C(0xcad3f5),
        {C(0x494d64), C(0xed8796), C(0xa6da95), C(0xeed49f), C(0x8aadf4), C(0xf5bde6), C(0x8bd5ca), C(0xa5adcb), C(0x5b6078), C(0xec7486), C(0x8ccf7f), C(0xe1c682), C(0x78a1f6), C(0xf2a9dd), C(0x63cbc0), C(0xb8c0e0)}}},
    {C(0xffffff), ExplicitColors{{C(0x6366f1), C(0xffffff), C(0x6366f1), C(0x0f172a), C(0xf8fafc)}, C(0x0f172a),
        {C(0x0f172a), C(0xb91c1c), C(0x15803d), C(0x92600a), C(0x4f46e5), C(0x7e22ce), C(0x0e7490), C(0x475569), C(0x64748b), C(0x991b1b), C(0x166534), C(0x854d0e), C(0x4338ca), C(0x6b21a8), C(0x155e75), C(0x334155)}}},
    {C(0x40434b), ExplicitColors{{C(0xbbc9ed), C(0x40434b), C(0xbbc9ed), C(0xf7f8ff), C(0x444445)}, C(0xf7f8ff),
        {C(0x252a35), C(0xff8a8a), C(0xa8d46f), C(0xe8c778), C(0x8db7ff), C(0xd1a3ff), C(0x7fd6c2), C(0xe3e6f0), C(0x747b8e), C(0xffb0a8), C(0xc8ea90), C(0xf2da9a), C(0xb2ccff), C(0xe0c2ff), C(0xa3e6d8), C(0xffffff)}}},
}};

// Light schemes without explicit terminal colours (ids 1, 3, 5).
constexpr RgbColor kLightForeground = C(0x24292f);
constexpr std::array<RgbColor, 16> kLightAnsi = {
    C(0x24292f), C(0xcf222e), C(0x1a7f37), C(0x9a6700), C(0x0969da), C(0x8250df), C(0x1b7c83), C(0x6e7781),
    C(0x57606a), C(0xa40e26), C(0x2da44e), C(0xbf8700), C(0x218bff), C(0xa475f9), C(0x3192aa), C(0x8c959f),
};

std::uint8_t checked_id(std::uint8_t id) { return id < kBuiltinThemeCount ? id : kDefaultBuiltinTheme; }

// Terminal colours of a scheme: its explicit set, or derived from its
// interface colours (dark) or the fixed light set.
TerminalColors terminal_colors(std::uint8_t id) {
  const auto& palette = kPalettes[id];
  const auto& identity = kIdentities[id];
  TerminalColors terminal;
  terminal.background = palette.background;
  std::array<RgbColor, 16> ansi{};
  if (const auto& set = palette.explicit_colors) {
    static_cast<TerminalAccentColors&>(terminal) = *set;
    terminal.foreground = set->foreground;
    ansi = set->ansi;
  } else if (kSchemeNames[id].dark) {
    terminal.foreground = identity.foreground;
    terminal.cursor = identity.accent;
    terminal.cursor_text = palette.background;
    terminal.cursor_stroke = identity.accent;
    terminal.selection_foreground = identity.foreground;
    terminal.selection_background = identity.sidebar;
    ansi = {identity.sidebar, identity.danger,  identity.success, identity.warning, identity.info, identity.magenta,
            identity.cyan,    identity.foreground, identity.frame, identity.danger,  identity.success, identity.warning,
            identity.info,    identity.magenta, identity.cyan,    identity.foreground};
  } else {
    terminal.foreground = kLightForeground;
    ansi = kLightAnsi;
  }
  terminal.palette = standard_palette(ansi);
  return terminal;
}

}  // namespace

std::optional<std::uint8_t> builtin_theme_id_from_name(std::string_view name) {
  for (std::uint8_t id = 0; id < kBuiltinThemeCount; ++id) {
    const auto& scheme = kSchemeNames[id];
    if (name == scheme.name || (!scheme.alias.empty() && name == scheme.alias)) return id;
  }
  return std::nullopt;
}

std::string_view builtin_theme_name(std::uint8_t id) { return kSchemeNames[checked_id(id)].name; }

ThemeIdentity builtin_theme_identity(std::uint8_t id) {
  const auto& row = kIdentities[checked_id(id)];
  return ThemeIdentity{
      UiColors{row.sidebar, row.background, row.foreground, row.muted, row.accent, row.selected, row.border, row.frame,
               row.danger, row.success, row.warning, row.info},
      row.magenta, row.cyan};
}

BuiltinThemePalette builtin_theme_palette(std::uint8_t id) {
  id = checked_id(id);
  return BuiltinThemePalette{kSchemeNames[id].dark ? ThemeAppearance::dark : ThemeAppearance::light,
                             kPalettes[id].background, kPalettes[id].explicit_colors};
}

CustomTheme builtin_theme(std::uint8_t id) {
  id = checked_id(id);
  CustomTheme theme;
  theme.name = std::string(kSchemeNames[id].name);
  theme.terminal = terminal_colors(id);
  theme.dark = kSchemeNames[id].dark;
  theme.derive = false;
  theme.ui = builtin_theme_identity(id).ui;
  theme.builtin = id;
  return theme;
}

}  // namespace tivask::settings
