// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the site in the browser's cache so that it opens and works with no
// network after one visit. The build puts the site's version into the cache
// name; a new version replaces the old cache.
/// <reference lib="webworker" />
export {};
declare const self: ServiceWorkerGlobalScope;

const CACHE = "radeff-__SITE_VERSION__";
const FILES = ["./", "index.html", "style.css", "app.js", "engine.js", "graph.js", "radeff.js", "radeff.wasm",
  "manifest.webmanifest", "radeff.svg", "radeff-256.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("radeff-") && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

// The site's own files from the cache, a share link's query ignored.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.match(request, { ignoreSearch: true }).then((hit) => hit ?? fetch(request)),
  );
});
