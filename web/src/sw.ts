// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the site in the browser's cache so that it opens and works with no
// network after one visit. The build puts the site's version into the cache
// name; a new version replaces the old cache.
/// <reference lib="webworker" />
const sw = self as unknown as ServiceWorkerGlobalScope;

const CACHE = "radeff-__SITE_VERSION__";
const FILES = ["./", "index.html", "style.css", "boot.js", "app.js", "engine.js", "graph.js", "radeff.js", "radeff.wasm",
  "manifest.webmanifest", "radeff.svg", "radeff-256.png"];

sw.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => sw.skipWaiting()));
});

sw.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("radeff-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => sw.clients.claim()),
  );
});

// The site's own files from the cache, a share link's query ignored.
sw.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== sw.location.origin) return;
  event.respondWith(
    caches.match(request, { ignoreSearch: true }).then((hit) => hit ?? fetch(request)),
  );
});
