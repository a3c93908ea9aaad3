#pragma once

// The publisher's details, shown by the index window, the user guide and the
// About message. They are fictions on reserved numbers and domains.
namespace publisher {

inline constexpr char ProductName[] = "Vuvezeruzevave1";
inline constexpr char Name[] = "Sorvane Research";
inline constexpr char Telephone[] = "(212) 555-0147";
inline constexpr char TollFree[] = "1-800-555-0163";
inline constexpr char Email[] = "info@sorvane.example.com";
// The home page: opened by the forecast command, shown by the index window.
inline constexpr char WebAddress[] = "www.sorvane.example.com";
inline constexpr char Slogan[] = "Clear signals from the yield curve";
inline constexpr char Description[] =
    "Vuvezeruzevave1 reads the Treasury yield curve and scores what it says about the economy "
    "and the stock market.";
inline constexpr char PhotoCredit[] =
    "Coastline photograph: Dr. Peter Schmidt, 2012, CC BY-SA 3.0 (Wikimedia Commons).";

} // namespace publisher
