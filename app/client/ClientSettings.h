#pragma once

#include <string>
#include <utility>
#include <vector>

// The settings a run may change with "--setting NAME=VALUE":
//   serverList.scheme        http or https: the server-list and notice service's scheme
//   serverList.ports         ports of the list host, comma-separated (one is picked per request)
//   serverList.defaultHost   the built-in list host, used until "version.txt" names one
//   serverList.fallbackHost  the fallback web host of the second attempt
//   serverList.fallbackPort  its port
//   testAccount.host         the test-account login service (HTTPS)
//   testAccount.port
//   http.caFile              PEM file of the authorities HTTPS servers are checked against
//   auth.allowHttp           true or false: may the channel authentication use plain http (and the
//                            voice, circle, object store and location services plain http on this
//                            machine)
//   objectStore.base         the base address of the circle's object store (photos)
//   location.base            the base address of the IP-location service (https; http on this
//                            machine with auth.allowHttp)
//   location.key             its key, 32 letters and digits (never shown)
//   superLoginEnabled        true or false: the super button sends the super login (developer builds)
//   assets.loadMode          streamingAssets (every bundle from the package, nothing downloaded) or
//                            server (the version check and patch against the resource host)
//   assets.host              the production resource host (and port), used until the version check
//                            names one
//   assets.scheme            http or https: the scheme of the bundle and index addresses
using ClientSetting = std::pair<std::string, std::string>;

// Checks one setting: false with the reason for an unknown name or a bad value.
bool CheckClientSetting(const ClientSetting& setting, std::string& error);
// Applies settings that CheckClientSetting accepted.
void ApplyClientSettings(const std::vector<ClientSetting>& settings);
// The names, for the usage text.
std::vector<std::string> ClientSettingNames();
