// Bundles that the tests of the resource cache open.
{
  bundles: {
    'StreamingAssets/AssetBundles/probebundle': { 'Notes/Hello.txt': 'hello' },
    'Bundles/Local/probebundle': { 'Notes/Hello.txt': 'local' },
  },
}
