// The page's side of the game, run before it starts: the command line from the page's address,
// the packed content, and the data folder kept in the browser's IndexedDB.
//
// index.html?script=TEXT runs TEXT as `--script` runs a file (its lines separated by newlines,
// %0A in an address, or by ';'); index.html?args=--seed%201 adds command-line options;
// index.html?env=NAME=VALUE (any number of them) sets what the game reads from its environment.
(function () {
  var query = new URLSearchParams(typeof location !== "undefined" ? location.search : "");
  var args = ["--content", "/content"];
  var extra = query.get("args");
  if (extra) args = args.concat(extra.split(/\s+/).filter(function (a) { return a.length > 0; }));
  var script = query.get("script");
  var environment = query.getAll("env");
  var scriptPath = "/tmp/page.script";
  if (script !== null) args.push("--script", scriptPath);
  Module.arguments = args;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    if (script !== null) FS.writeFile(scriptPath, script.split(";").join("\n") + "\n");
    // The game finds its data folder under XDG_DATA_HOME, as on the desktop.
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    ENV.XDG_DATA_HOME = "/data";
    environment.forEach(function (pair) {
      var at = pair.indexOf("=");
      if (at > 0) ENV[pair.slice(0, at)] = pair.slice(at + 1);
    });
    // The stored preferences are read back before the game opens them.
    addRunDependency("data-folder");
    FS.syncfs(true, function (error) {
      if (error) console.warn("game: the data folder could not be read from IndexedDB (" + error + "); it starts empty");
      removeRunDependency("data-folder");
    });
  });

  var writing = false;
  var again = false;
  Module.gameSyncData = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.warn("game: the data folder could not be written to IndexedDB (" + error + ")");
      if (again) {
        again = false;
        Module.gameSyncData();
      }
    });
  };
})();
